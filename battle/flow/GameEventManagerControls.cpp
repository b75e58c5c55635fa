/*
 * Answers the battle's buttons, its touch zones and the back key. Handlers are registered by name,
 * and most of them click, report the button and hand over to a shared path: ReloadTapped for
 * restarts, Leave for exits, CheckAdditionalChests after the victory panel's continue. Restarts
 * and exits both pass MayLeave, which holds them back while a win waits to be booked and gives the
 * wish to LevelResultLogic to run afterwards. A chest found in the level is shown before the level
 * is reloaded or, after a win, left.
 */
#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/rewards/Loot.h"
#include "battle/rewards/PlayerXP.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/results/LevelUpPanel.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "castle/ground/TriggerZone.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/SaveFailureNotice.h"
#include "meta/common/SimpleDialog.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ShopWindow.h"
#include "platform/scene/Handler.h"
#include "platform/ui/Image.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

// Compared with the pause button's alpha, which stands for the whole play window: 0.1 counts as
// faded out, 0.2 itself does not.
constexpr float FadedOutAlpha = 0.2f;

void Click() {
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void ClickAndReport(std::string_view button) {
    Click();
    AnalyticsManager::ButtonTapped(button);
}

// A missing weapon manager or weapon counts as not idle, so the scroll and ammo handlers do
// nothing then and need no null checks of their own.
bool IsWeaponIdle() {
    const Weapon* weapon = Engine::weaponManager ? Engine::weaponManager->CurrentWeapon() : nullptr;
    return weapon && !weapon->IsAiming();
}

/// Shows the chest that the level has paid, if it has one that is still shut, and then goes on.
void OpenFoundChest(const Action& then) {
    // The exchange clears the flag while reading it, so a chest is shown once even if a restart
    // and an exit both come through here.
    if (Engine::Level() && std::exchange(Engine::Level()->Stats().chestFound, false)) {
        OpeningChestPanel::ShowNewChestPanel(Engine::Level()->Loot(), then, false);
    } else {
        then();
    }
}

/// False once the battle has been left, and while a win waits to be booked: leaving then would lose it. The player's
/// wish is kept instead, and granted as soon as the win is booked. A paused win is set going again, since it would
/// otherwise never be.
bool MayLeave(const Action& later) {
    if (!Engine::gameController) {
        return false;
    }
    // The goals are checked first because IsVictoryPending asks them whether the battle is won.
    Engine::levelGoals->Check();
    LevelResultLogic& result = *Engine::gameController->levelResultLogic();
    if (!result.IsVictoryPending()) {
        return true;
    }
    // CalculateResults runs this wish instead of showing the level's stats. There is room for one:
    // a restart followed by an exit ends in the exit.
    result.AfterResult(later);
    if (Engine::IsPaused()) {
        Engine::gameController->ResumeLogic();
    }
    return false;
}

// After a win this is reached twice. The first call leaves afterWin behind; once the result is
// booked, afterWin goes through CheckAdditionalChests back to here, and since the result is no
// longer None, MayLeave lets the second call through to ExitLevel.
void Leave() {
    // Leaving after a win goes the way of the victory panel's continue: the chests it paid are opened first.
    const Action afterWin{
        Engine::gameEventManager, [] {
            OpenFoundChest({Engine::gameEventManager, [] { Engine::gameEventManager->CheckAdditionalChests(); }});
        }};
    if (MayLeave(afterWin)) {
        Engine::gameController->ExitLevel();
    }
}

}  // namespace

void GameEventManager::DescribeHandlers(Handlers& handlers) {
    using Self = GameEventManager;
    // Entries take no arguments and return nothing. TapOnAmmo and HandleTriggerZoneTouch need an
    // argument and so cannot be listed.
    const std::pair<std::string_view, void (Self::*)()> buttons[] = {
        {"OnSpeedUpButtonPressed", &Self::OnSpeedUpButtonPressed},
        {"OnQuickRestartButtonPressed", &Self::OnQuickRestartButtonPressed},
        {"OnVictoryRestartButtonPressed", &Self::OnVictoryRestartButtonPressed},
        {"OnPauseRestartButtonPressed", &Self::OnPauseRestartButtonPressed},
        {"OnRetryPanelRestartButtonPressed", &Self::OnRetryPanelRestartButtonPressed},
        {"OnVictoryContinueTapped", &Self::OnVictoryContinueTapped},
        {"LevelStartCloseTapped", &Self::LevelStartCloseTapped},
        {"OnPauseMenuExitLevelTapped", &Self::OnPauseMenuExitLevelTapped},
        {"OnPauseMenuResumeTapped", &Self::OnPauseMenuResumeTapped},
        {"OnRetryPanelExitLevelTapped", &Self::OnRetryPanelExitLevelTapped},
        {"LightsButtonTapped", &Self::LightsButtonTapped},
        {"PausePressed", &Self::PausePressed},
        {"ResumePressed", &Self::ResumePressed},
        {"HelpPressed", &Self::HelpPressed},
        {"WeaponChangePressed", &Self::WeaponChangePressed},
        {"ScrollLeftPressed", &Self::ScrollLeftPressed},
        {"ScrollRightPressed", &Self::ScrollRightPressed},
        {"TapOnRestAmmo", &Self::TapOnRestAmmo}};
    for (const auto& [name, method] : buttons) {
        // The method pointer is captured by value, because the table is a local that is gone by
        // the time a button is tapped.
        handlers(name, [this, method] { (this->*method)(); });
    }
}

bool GameEventManager::IsUITweening() const {
    // Without a gameUIController the answer is false and the play window is not touched.
    return Engine::gameUIController &&
           (PlayWindow().ammoPanel->IsWaitingForBoost() || PlayWindow().pauseButton->color.a < FadedOutAlpha);
}

void GameEventManager::OnBackKey() {
    if (!Engine::gameController) {
        // There is no battle yet while its level comes from the server; the player need not wait for it.
        if (GameController* controller = Get<GameController>()) {
            controller->GiveUpDownload();
        }
        return;
    }
    // A chest panel swallows the key, so nothing beneath it is closed.
    if (OpeningChestPanel::Instance()) {
        return;
    }
    const VictoryPanelUI* victory = Engine::gameUIController->levelFinishedPanel->victory_panel;
    ShopWindow* shop = ShopWindow::Instance();
    // The chain stops at the first call that returns true, so one press acts on one layer at most,
    // and the order here is the order of precedence. With the shop open over a paused battle, the
    // press goes to the shop and ResumePressed is not reached.
    const bool closed =
        BackKey::CloseIfShown(SaveFailureNotice::Dialog(), &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(victory ? victory->piggy_bank_panel.Get() : nullptr, &PiggyBankPanel::Close) ||
        BackKey::CloseIfShown(shop ? shop->dialog.Get() : nullptr, &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(shop != nullptr, [shop] { shop->ClosePressed(); }) ||
        BackKey::CloseIfShown(Engine::IsPaused(), [this] { ResumePressed(); }) ||
        BackKey::CloseIfShown(Engine::gameUIController->levelStartPanel || GameController::IsTutorialActive(),
                              [this] { Leave(); });
    // With nothing to close, the key acts as the quick restart button, including its refusal while
    // IsUITweening holds.
    if (!closed) {
        OnQuickRestartButtonPressed();
    }
}

void GameEventManager::OnSpeedUpButtonPressed() {
    if (!Engine::gameController || IsUITweening()) {
        return;
    }
    ClickAndReport("speed_up_mode");
    Engine::SetSpeedUpMode(!Engine::SpeedUpMode());
    // The button is set from the mode that Engine now reports, not flipped by itself, so the two
    // cannot drift apart.
    PlayWindow().speedUpButton->SetOn(Engine::SpeedUpMode());
}

void GameEventManager::OnQuickRestartButtonPressed() {
    if (!IsUITweening()) {
        ClickAndReport("quick_restart");
        ReloadTapped();
    }
}

void GameEventManager::OnVictoryRestartButtonPressed() {
    ClickAndReport("victory_restart");
    ReloadTapped();
}

void GameEventManager::OnPauseRestartButtonPressed() {
    ClickAndReport("pause_menu_restart");
    ReloadTapped();
}

void GameEventManager::OnRetryPanelRestartButtonPressed() {
    ClickAndReport("retry_panel_restart");
    ReloadTapped();
}

void GameEventManager::OnVictoryContinueTapped() {
    // The first tap sets the flag and later taps return here; otherwise a double tap would walk
    // through the chests and the exit twice.
    if (std::exchange(_continue_tapped, true)) {
        return;
    }
    Engine::SetSpeedUpMode(false);
    ClickAndReport("victory_panel_continue");
    OpenFoundChest({this, [this] { CheckAdditionalChests(); }});
}

void GameEventManager::LevelStartCloseTapped() {
    ClickAndReport("level_start_close");
    Leave();
}

void GameEventManager::OnPauseMenuExitLevelTapped() {
    AnalyticsManager::ButtonTapped("pause_menu_exit_level");
    Leave();
}

void GameEventManager::OnPauseMenuResumeTapped() {
    AnalyticsManager::ButtonTapped("pause_menu_resume");
    Engine::gameController->ResumeGame();
}

void GameEventManager::OnRetryPanelExitLevelTapped() {
    AnalyticsManager::ButtonTapped("retry_panel_exit_level");
    Leave();
    SoundManager::PlayOneShot(Sounds::click_negative);
}

void GameEventManager::LightsButtonTapped() {
    Click();
    DataStateUI& settings = Engine::GameState().ui;
    settings.lights_on = !settings.lights_on;
    // The order matters: change the value, mark it dirty, then synchronize. CheckAdditionalChests
    // keeps the same order.
    settings.SetDirty();
    settings.Synchronize();
    Engine::gameUIController->UpdateLights();
}

void GameEventManager::PausePressed() {
    // Once the battle is decided, the result is on its way: resuming would give touch back to a battle that has
    // taken it away, and a tap would send the camera to the launcher as the victory comes.
    if (Engine::gameController && !IsUITweening() && !Engine::GameCompleted()) {
        SoundManager::PlayOneShot(Sounds::click_pause);
        Engine::gameController->PausingLogic();
    }
}

void GameEventManager::ResumePressed() {
    Click();
    Engine::gameController->ResumeLogic();
}

void GameEventManager::HelpPressed() {
    Click();
}

void GameEventManager::WeaponChangePressed() {
    Log::Info("Weapon change request.");
}

void GameEventManager::ScrollLeftPressed() {
    // The camera test is the reverse of the one in ScrollRightPressed, so at any moment at most
    // one of the two directions responds. Neither does while the player is aiming.
    if (IsWeaponIdle() && !Engine::camera->IsCameraAtWeapon()) {
        Engine::camera->TweenToWeapon();
        SoundManager::PlayOneShot(Sounds::scroll_left);
    }
}

void GameEventManager::ScrollRightPressed() {
    if (IsWeaponIdle() && Engine::camera->IsCameraAtWeapon()) {
        Engine::camera->TweenToCastle();
        SoundManager::PlayOneShot(Sounds::scroll_right);
    }
}

void GameEventManager::TapOnRestAmmo() {
    if (IsWeaponIdle() && !GameController::IsPaused()) {
        Click();
    }
}

void GameEventManager::TapOnAmmo(AmmoButton& button) {
    if (!IsWeaponIdle() || GameController::IsPaused()) {
        return;
    }
    Click();
    AmmoPanel& panel = *PlayWindow().ammoPanel;
    // Tapping the selected button again switches nothing, unless the panel's list of buttons is
    // empty. A button without ammoIcons is never switched to, though the click is heard in each
    // case.
    if (button.ammoIcons && (&button != panel.SelectedButton() || panel.AmmoButtons().empty())) {
        panel.SwitchAmmo(button);
    }
}

void GameEventManager::HandleTriggerZoneTouch(const TriggerZone& zone) {
    switch (zone.type) {
        case TriggerZone::Type::ScoreBar:
            PlayWindow().scoreBar->ShowHS();
            break;
        case TriggerZone::Type::GoalBar:
            // Makes the hint due without showing it here: with a limit of 5 the time becomes 6,
            // and WatchIdleness shows the hint once the scene is calm. If the castle is seen
            // moving first, the time goes back to 0 and the request lapses.
            _inactivity_time = _max_inactivity_time + 1;
            break;
        case TriggerZone::Type::ScrollLeft:
            ScrollLeftPressed();
            break;
        case TriggerZone::Type::ScrollRight:
            ScrollRightPressed();
            break;
    }
    Click();
}

void GameEventManager::ReloadTapped() {
    // With a win pending, this method is handed over as the wish and runs again from the top once
    // the win is booked.
    if (!MayLeave({this, [this] { ReloadTapped(); }})) {
        return;
    }
    Engine::SetSpeedUpMode(false);
    // The steps are nested so that each waits for the one before: level-up panel, then the found
    // chest, then the reload.
    const Action restart{this, [] {
                             OpenFoundChest({Engine::gameController, [] { Engine::gameController->ReloadLevel(); }});
                         }};
    PlayerXP::LevelUpPending() ? LevelUpPanel::Create(restart) : restart();
}

void GameEventManager::CheckAdditionalChests() {
    DataGameState& state = Engine::GameState();
    const DataGameInfo& info = Engine::GameInfo();
    // The unlocked flag keeps the full set from paying twice, since the number of boxes stays at
    // its maximum afterwards.
    if (state.giftboxes >= info.settings.gift_box_count && !state.giftboxes_unlocked) {
        Loot gift(info.xmas_loot, DataInfoLevelLoot{.loot = info.xmas_loot});
        gift.Expand(true);
        // The gift is saved and the flag synchronized before the panel opens, so the panel only
        // shows what has already been granted, and closing the game during it does not leave the
        // grant half done.
        gift.SaveToState();
        state.giftboxes_unlocked = true;
        state.SetDirty();
        state.Synchronize();
        OpeningChestPanel::ShowNewChestPanel(gift, {this, Leave}, true);
        return;
    }
    Leave();
}

}  // namespace pelto
