/*
 * Shows one timed chest and lets the player start its unlocking or pay gems to finish it. Show
 * stores the chest, fills the panel and starts a repeating price check, which unlocks the chest by
 * itself once the price falls to zero. A paid unlock and a finished wait both end in UnlockNow,
 * which closes the panel and passes on to the event manager. Show has to come before the other
 * actions, as it sets the chest and the map they use.
 */
#include "meta/chests/ChestStatusPanel.h"

#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/ShopPage.h"
#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateChest.h"
#include "meta/chests/ChestIcons.h"
#include "meta/chests/ChestTimerUI.h"
#include "meta/common/Notices.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

using ChestState = DataStateChest::DataChestStateState;

constexpr float LoneButtonWidth = 140;

}  // namespace

void ChestStatusPanel::Describe(Fields& fields) {
    fields("chestIcon", chestIcon);
    fields("titleText", titleText);
    fields("subtitleText", subtitleText);
    fields("unlockCost", unlockCost);
    fields("chestIcons", chestIcons);
    fields("chestTimer", chestTimer);
    fields("gemWidget", gemWidget);
    fields("startButton", startButton);
    fields("lsEvents", lsEvents);
    fields("leftMargin", leftMargin);
    fields("rightMargin", rightMargin);
    fields("leftButton", leftButton);
    fields("rightButton", rightButton);
}

void ChestStatusPanel::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
    handlers("StartTapped", [this] { StartTapped(); });
    handlers("UnlockNowTapped", [this] { UnlockNowTapped(); });
    handlers("WatchVideoTapped", [this] { WatchVideoTapped(); });
}

void ChestStatusPanel::Show(const Chest& shown) {
    chest = shown;
    ls = LS::Instance();
    ls->touchController->OverlayVisible = true;
    Object().SetActive(true);
    chestTimer->Init(shown);
    UpdateInfo();
    // Cancels a repeat left from an earlier Show, so that only one price check runs. The new one
    // starts without delay and then fires every second.
    StopInvokes();
    CallEvery("UpdateUnlockCost", 0, 1, [this] { UpdateUnlockCost(); });
}

void ChestStatusPanel::StopInvokes() {
    CancelCall("UpdateUnlockCost");
}

void ChestStatusPanel::ShowStartButton(bool f) {
    startButton->SetActive(f);
    for (SceneObject* margin : {leftMargin.Get(), rightMargin.Get()}) {
        if (margin) {
            // Spacers and start button take turns: one shows while the other is hidden.
            margin->SetActive(!f);
        }
    }
}

// ShowStartButton switches the same spacers, so whichever of the two runs last decides whether
// they are visible.
void ChestStatusPanel::HideVideoButton() {
    for (SceneObject* margin : {leftMargin.Get(), rightMargin.Get()}) {
        if (margin) {
            margin->SetActive(true);
        }
    }
    if (leftButton) {
        leftButton->SetActive(false);
    }
    if (auto* rect = rightButton ? rightButton->Get<UiRect>() : nullptr) {
        rect->SetSize({LoneButtonWidth, rect->Height()});
    }
}

void ChestStatusPanel::UpdateInfo() {
    // The state is refreshed before it is read, since it picks the subtitle and decides whether
    // the start button shows.
    chest->UpdateState();
    const DataStateChest& saved = chest->State();
    chestIcon->sprite = chestIcons->GetSpriteByType(saved.loot.GetChestType());
    titleText->SetText(Notices::ChestName(saved.loot.GetChestType()));
    subtitleText->SetText(saved.state == ChestState::Locked     ? "LOCKED"
                          : saved.state == ChestState::Unlocked ? "UNLOCKED"
                                                                : "UNLOCKING");
    gemWidget->UpdateInfo();
    ShowStartButton(saved.state == ChestState::Locked);
}

void ChestStatusPanel::Close() {
    // While this tutorial step is active, the panel cannot be closed.
    if (ls->tutorials->IsFreeChestTap2TutorialActive()) {
        return;
    }
    ls->touchController->OverlayVisible = false;
    Object().SetActive(false);
    StopInvokes();
    chestTimer->Stop();
    ls->UpdateInfo();
    LS::LockTaps();
}

void ChestStatusPanel::StartTapped() {
    // A second tap finds the chest no longer locked and does nothing.
    if (chest->State().state == ChestState::Locked) {
        chest->StartUnlock(true);
        UpdateInfo();
    }
}

void ChestStatusPanel::UnlockNowTapped() {
    // Completed before the charge, because Close refuses to act during this step and the unlock
    // ends with a Close.
    if (ls->tutorials->IsFreeChestTap2TutorialActive()) {
        ls->tutorials->Complete(Engine::GameState().ui.tutorialShownFreeChestTap);
    }
    GameEconomy::ChargeGems(chest->GetUnlockCost(), {.onSuccess = {this, [this] { UnlockNow(); }},
                                                     .onClose = {this, [this] { UpdateInfo(); }},
                                                     .focusPage = ShopPage::Gems,
                                                     .dontAsk = true});
}

void ChestStatusPanel::UpdateUnlockCost() {
    const int cost = chest->GetUnlockCost();
    unlockCost->SetText(std::to_string(cost));
    // An open shop window holds the unlock back; the check a second later tries again.
    if (cost == 0 && !GameEconomy::IsShopWindowActive()) {
        UnlockNow();
    }
}

void ChestStatusPanel::UnlockNow() {
    chest->UnlockNow();
    // Closing also cancels the price check, so it cannot unlock the same chest twice.
    Close();
    ls->eventManager->HandleChestTap();
}

}  // namespace pelto
