/*
 * Shows a chest's full unlock time, or while it is unlocking a countdown that is refreshed every
 * second until Stop or the next Init.
 */
#include "meta/chests/ChestTimerUI.h"

#include "core/data/state/DataStateChest.h"
#include "meta/common/Notices.h"
#include "platform/ui/Label.h"

namespace pelto {

void ChestTimerUI::Describe(Fields& fields) {
    fields("timerText", timerText);
}

void ChestTimerUI::Init(const Chest& shown) {
    chest = shown;
    // Drops the calls of an earlier Init, so that showing another chest leaves one refresh
    // running.
    Stop();
    UpdateInfo();
    CallEvery("UpdateInfo", 1, 1, [this] { UpdateInfo(); });
}

void ChestTimerUI::UpdateInfo() {
    if (!chest) {
        return;
    }
    const int whole = chest->Info().unlockTime;
    if (chest->State().state == DataStateChest::DataChestStateState::Unlocking) {
        timerText->SetText(chest->SecondsPassed() >= whole ? "Unlocked!" : Notices::Countdown(chest->SecondsLeft()));
    } else {
        timerText->SetText(whole >= 3600 ? Concat(whole / 3600, " hours") : Concat(whole / 60, " minutes"));
    }
}

}  // namespace pelto
