#pragma once

#include "core/data/LootType.h"
#include "meta/common/SimpleDialog.h"

namespace pelto {

/// Messages and countdowns that several screens show.
namespace Notices {  /// False, after saying so, when there is no network.
bool RequireInternet(SimpleDialog& dialog);
/// False, after saying why, when the video that pays gems cannot be watched now: during the wait after one, how long
/// it has to go.
bool RequireShopVideo(SimpleDialog& dialog);

/// "04:59", or "01:04:59" from an hour up.
std::string Countdown(int seconds);
/// Until the video that pays gems can be watched again.
std::string ShopVideoCountdown();
/// That the next free video is ready in 04:59, and once the wait is over, that it is ready.
SimpleDialog::Lines ShopVideoWait();
/// "Golden Chest".
std::string ChestName(LootType type);
}  // namespace Notices

}  // namespace pelto
