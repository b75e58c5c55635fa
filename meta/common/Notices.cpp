/*
 * Puts the shared notices and countdown texts in one place. The two Require functions act as
 * gates: they return true silently, or show the reason in the caller's dialog and return false.
 * The video's wait is computed in ShopVideoCountdown, on which ShopVideoWait builds its message.
 */
#include "meta/common/Notices.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/services/AdManager.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/StringUtils.h"
#include "meta/common/SimpleDialog.h"

namespace pelto {

bool Notices::RequireInternet(SimpleDialog& dialog) {
    if (CommonUtils::IsInternetReachable()) {
        return true;
    }
    dialog.Show("No Internet Connection", "Please try again later...", "OK");
    return false;
}

bool Notices::RequireShopVideo(SimpleDialog& dialog) {
    if (!RequireInternet(dialog)) {
        return false;
    }
    const bool refused = AdManager::AdActive() || AdManager::IsRewardVideoCapped(AdManager::shop);
    // A cap or an active ad outweighs the cooldown: if both hold, the dialog reports the limit and
    // shows no countdown.
    if (!refused && !AdManager::FreeChestCooldownActive()) {
        return true;
    }
    // The wait after a video ends at a known time, which the shop and the map count down, and so does the dialog; a cap
    // or a video on screen does not.
    if (refused) {
        dialog.Show("The reward video limit reached.", "Please try again later...", "OK");
    } else {
        dialog.ShowFollowing(ShopVideoWait, "OK");
    }
    return false;
}

std::string Notices::Countdown(int seconds) {
    const auto digits = [](int part) { return Concat(part < 10 ? "0" : "", part); };
    // Negative time reads "00:00". Hours appear only from 3600 up: 3599 gives "59:59" and 3661
    // gives "01:01:01".
    seconds = std::max(seconds, 0);
    return Concat(seconds >= 3600 ? digits(seconds / 3600) + ":" : "", digits(seconds / 60 % 60), ':',
                  digits(seconds % 60));
}

std::string Notices::ShopVideoCountdown() {
    // A timestamp ahead of the clock gives a negative age, which counts as 0, so the wait never
    // exceeds the full cooldown.
    const double waited = std::max(Engine::GameState().ui.free_chest_timestamp.AgeSeconds(), 0.0);
    return Countdown(static_cast<int>(std::max(Engine::GameInfo().settings.free_chest_cooldown_seconds - waited, 0.0)));
}

SimpleDialog::Lines Notices::ShopVideoWait() {
    const std::string countdown = ShopVideoCountdown();
    // Compares the texts, so the message changes as soon as the countdown would read "00:00".
    if (countdown == Countdown(0)) {
        return {"The Next Video Is Ready", "Tap the video again to watch it."};
    }
    return {"Wait for the Next Video", Concat("The next free video is ready in ", countdown, ".")};
}

std::string Notices::ChestName(LootType type) {
    return StringUtils::SplitByCapitalLetters(LootTypeName(type));
}

}  // namespace pelto
