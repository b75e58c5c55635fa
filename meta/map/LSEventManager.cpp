/*
 * Carries out the taps on the map: it opens the level start panel, the shop, the chests and the
 * piggy bank, and leaves for battle. The touch controller's OverlayVisible is the shared sign that
 * something covers the map; code that opens a shop or a chest sets it, and the matching close
 * callback sets it anew and refreshes the counters. A level goes from LevelTapped, which records
 * its name in LS::TargetLevelName, to OnStartGame, which reads that name when the start event
 * arrives. Two flags remember across a shop visit or a chest opening that a tutorial led there.
 */
#include "meta/map/LSEventManager.h"

#include "battle/flow/LevelStartType.h"
#include "battle/rewards/Chest.h"
#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/Loot.h"
#include "battle/rewards/PlayerXP.h"
#include "battle_ui/start/LevelStartPanel.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateChest.h"
#include "core/events/Events.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/CommonUtils.h"
#include "meta/chests/ChestStatusPanel.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSLootTweener.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/LSUIButtons.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/map/levels/LSLevelButton.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "meta/reports/PVPReportPanel.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ShopWindow.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

// The pick does not go through RefuseLocked, so a beginner may well get Level_22.2.
constexpr const char* RivalLevels[] = {"Level_19", "Level_5", "Level_22.2", "Level_2", "Level_1"};

void Click() {
    SoundManager::PlayOneShot(Sounds::click_positive);
}

// Name and mode are set after Clear, so that it cannot touch them, and before the load, so that
// the battle scene finds them.
void EnterBattle(std::string level, bool pvp) {
    Engine::Clear();
    Engine::SetTargetLevelName(std::move(level));
    Engine::SetPVPMode(pvp);
    LoadingSceneTransition::LoadSceneWithTransition(Consts::LevelScene);
}

}  // namespace

void LSEventManager::Describe(Fields& fields) {
    fields("ls", ls);
    fields("touchController", touchController);
    fields("table", table);
}

void LSEventManager::DescribeHandlers(Handlers& handlers) {
    handlers("PlayNextTapped", [this] { PlayNextTapped(); });
    handlers("ShopTapped", [this] { ShopTapped(); });
    handlers("UpgradesTapped", [this] { UpgradesTapped(); });
    handlers("CoinWidgetPlusTapped", [this] { CoinWidgetPlusTapped(); });
    handlers("GemWidgetPlusTapped", [this] { GemWidgetPlusTapped(); });
    handlers("BoostWidgetPlusTapped", [this] { BoostWidgetPlusTapped(); });
    handlers("ChestTapped", [this] { ChestTapped(); });
    handlers("ChestAnimationFinished", [this] { ChestAnimationFinished(); });
    handlers("MoreGemsForVideoTapped", [this] { MoreGemsForVideoTapped(); });
    handlers("PiggyBankTapped", [this] { PiggyBankTapped(); });
    handlers("PvPReportsTapped", [this] { PvPReportsTapped(); });
    handlers("ScrollToLastLevelTapped", [this] { ScrollToLastLevelTapped(); });
}

// Listeners last only while this component is enabled; OnDisable drops them all.
void LSEventManager::OnEnable() {
    _eventManager.addListener<Events::StartGame>(this, &LSEventManager::OnStartGame);
    _eventManager.addListener<Events::LevelUpClosed>(this, &LSEventManager::OnLevelUpClosed);
}

void LSEventManager::OnDisable() {
    _eventManager.removeAllListeners();
}

// Does not ask IsCovered, which can be true during a tutorial, while the tutorial branch below
// expects the tap. PlayNextTapped asks before it calls. A locked level is answered with a dialog,
// and an open start panel keeps a second one from being made.
void LSEventManager::LevelTapped(int level_index) {
    if (RefuseLocked(level_index) || level_start_panel) {
        return;
    }
    // Remembered only while a tutorial is there; LevelStartClosed uses it to bring the button
    // back.
    if (LSLevelButton* button = ls->tutorials->tutorial ? ls->levelButtons->GetButton(level_index) : nullptr) {
        _current_level_button = button;
        ShowTaughtLevel(false);
    }
    Click();
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, AnalyticsManager::level_start_panel);
    // Has to be set before the panel is made, since the boost tutorial check and Init below read
    // it, and OnStartGame later enters the battle by it.
    LS::TargetLevelName = ls->levelButtons->GetLevelName(level_index);
    level_start_panel = Scene::Instantiate<LevelStartPanel>(ls->levelStartPanel, Engine::CanvasOverlayScale());
    level_start_panel->boostTutorialActive = TutorialHelper::IsBoostTutorialDue(LS::TargetLevelName);
    if (level_start_panel->boostTutorialActive) {
        TutorialHelper::CreateTutorial(*level_start_panel->Object().FindObject("TutorialHandMarker", Search::All),
                                       TutorialHelper::TappingHand, false);
    }
    level_start_panel->Init(LS::TargetLevelName);
    ls->ShowUI(false);
}

// Undoes what LevelTapped hid: the map's controls and, if a tutorial's level was tapped, its
// button and arrow.
void LSEventManager::LevelStartClosed() {
    LS::LockTaps();
    ls->ShowUI(true);
    ShowTaughtLevel(true);
}

void LSEventManager::DailyQuestsTapped(const std::string& level_name) {
    // A rival's level may lie beyond the player's progress: its win opens nothing (see `VictoryLogic`).
    if (!IsCovered()) {
        EnterBattle(level_name.empty() ? Random::Pick(RivalLevels) : level_name, true);
    }
}

// Does nothing unless the chest is unlocked and still holds loot. The loot is saved and the chest
// emptied before the panel appears, so the outcome does not hang on the animation, and a further
// call finds no items and returns.
void LSEventManager::HandleChestTap() {
    DataGameState& state = Engine::GameState();
    if (state.freeChest.state != DataStateChest::DataChestStateState::Unlocked || state.freeChest.loot.items.empty()) {
        return;
    }
    // Taken from the chest before its loot is emptied below.
    Loot loot{Chest(state.freeChest)};
    loot.Expand(true);
    loot.SaveToState();
    state.freeChest.loot = {};
    state.SetDirty();
    state.Synchronize();
    // Stays set until ChestAnimationFinished, the panel's callback, clears it.
    touchController->OverlayVisible = true;
    OpeningChestPanel::ShowNewChestPanel(loot, {this, [this] { ChestAnimationFinished(); }}, false);
}

// Switching the map's object off also clears LS::Instance, through OnDisable, for as long as it is
// hidden.
void LSEventManager::ShowLS(bool f) {
    ls->Object().SetActive(f);
    table->SetActive(f);
}

// Counterpart of OpenShopOverMap. The counters are read again because the shop may have changed
// them.
void LSEventManager::OnShopClosed() {
    ls->ShowUI(true);
    touchController->OverlayVisible = false;
    ls->UpdateInfo();
}

void LSEventManager::PlayNextTapped() {
    if (IsCovered()) {
        return;
    }
    // The index is one past the highest completed level at most, so RefuseLocked lets it pass:
    // with 4 completed, the tap goes to level 5.
    if (const int next = ls->GetLastAvailableLevelButtonIndex(); next < ls->levelButtons->levelCount) {
        LevelTapped(next);
    } else {
        ls->simpleDialog->Show("Coming Soon", "More levels are coming!", "Okay");
    }
}

void LSEventManager::ShopTapped() {
    if (!IsCovered()) {
        Click();
        AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, AnalyticsManager::shop);
        OpenShopInPlaceOfMap(ShopPage::Gems);
    }
}

// The tutorial's state is noted before Release, and the shop's close callback uses it to point at
// the next level. Release also comes before the question whether the map is covered.
void LSEventManager::UpgradesTapped() {
    _upgrade_tutorial_was_active = ls->tutorials->IsShopUpgradeTutorialActive();
    if (_upgrade_tutorial_was_active) {
        ls->tutorials->Release();
    }
    if (IsCovered()) {
        return;
    }
    OpenShopInPlaceOfMap(ShopPage::Upgrades);
    if (!Engine::GameState().ui.tutorialShownShopUpgrade) {
        // Relies on the call above having created the shop window already, as the instance is used
        // at once.
        ShopWindow::Instance()->ShowButtonUpgradeTutorial();
    }
}

void LSEventManager::CoinWidgetPlusTapped() {
    OpenShopOverMap(ShopPage::Coins);
}

void LSEventManager::GemWidgetPlusTapped() {
    OpenShopOverMap(ShopPage::Gems, {{AnalyticsManager::shop_gems, "ls_gems_plus"}});
}

void LSEventManager::BoostWidgetPlusTapped() {
    OpenShopOverMap(ShopPage::Boosts, {{AnalyticsManager::shop_boosts, "ls_boosts_plus"}});
}

void LSEventManager::ChestTapped() {
    if (ls->tutorials->IsFreeChestTutorialActive()) {
        // Kept for ChestAnimationFinished, which then points at the next level. The tap itself
        // goes no further than hiding the tutorial.
        _free_chest_tutorial_was_active = true;
        ls->tutorials->HideTutorials();
        return;
    }
    if (IsCovered()) {
        return;
    }
    if (ls->uiButtons->IsFreeChestLocked()) {
        // Level indices start at 0 but are shown from 1, so an unlock level of 4 reads "Reach
        // level 5".
        ls->simpleDialog->Show("Locked", Concat("Reach level ", ls->uiButtons->freeChestUnlockLevel + 1, " to unlock."),
                               "Okay");
        return;
    }
    Click();
    Chest chest(Engine::GameState().freeChest);
    // Brought up to date first, so that the choice below does not rest on an old state.
    // HandleChestTap then checks the chest in the game state once more.
    chest.UpdateState();
    chest.State().state == DataStateChest::DataChestStateState::Unlocked ? HandleChestTap()
                                                                         : ls->chestStatusPanel->Show(chest);
}

// Uncovers the map and flies in the loot, if there is any. Without loot it returns early and
// leaves the tutorial flag as it is.
void LSEventManager::ChestAnimationFinished() {
    touchController->OverlayVisible = false;
    ls->UpdateInfo();
    if (!Engine::lastLoot) {
        return;
    }
    ls->lootTweener->TweenLoot();
    // Cleared so that the same loot does not fly in twice; LS::ReturnFromVictory reads this value
    // too.
    Engine::lastLoot = nullptr;
    if (std::exchange(_free_chest_tutorial_was_active, false)) {
        ls->tutorials->PointAtNextLevel();
    }
}

void LSEventManager::MoreGemsForVideoTapped() {
    if (!Notices::RequireShopVideo(*ls->simpleDialog)) {
        return;
    }
    AnalyticsManager::ButtonTapped("reward_video_ls");
    // Belongs to the process and captures nothing of this component, so the reward is given even
    // if the map is gone when the video ends. The counters are refreshed only if a map is there;
    // otherwise UpdateInfo reads them when the map next starts or the shop closes.
    AdManager::ShowRewardVideo(AdManager::shop, {Owner::Process(), [] {
                                                     CommonUtils::Print("LS/Shop reward");
                                                     AdManager::ShopRewardVideoWatched();
                                                     SoundManager::PlayOneShot(Sounds::gems_reward);
                                                     if (LS* map = LS::Instance()) {
                                                         map->UpdateInfo();
                                                     }
                                                 }});
}

void LSEventManager::PiggyBankTapped() {
    if (IsCovered()) {
        return;
    }
    // An empty bank gets an explanation in place of its panel, and no visit is reported.
    if (Engine::GameState().piggy_bank_gems == 0) {
        ls->simpleDialog->Show(
            "Your Piggy Bank is empty",
            "Save coins by completing levels. You can break your Piggy at any moment and collect the reward.", "Okay");
        return;
    }
    Click();
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::piggy_bank, AnalyticsManager::level_selection);
    AnalyticsManager::ButtonTapped("ls_piggy_bank");
    ls->piggy_bank_panel->Show();
}

void LSEventManager::PvPReportsTapped() {
    if (!IsCovered()) {
        ls->pvpReportPanel->Show();
    }
}

void LSEventManager::ScrollToLastLevelTapped() {
    // The result is ignored, so the sound plays even when the camera is there already.
    ls->CenterOnLevel(ls->GetLastAvailableLevelButtonIndex(), true);
    SoundManager::PlayOneShot(Sounds::scroll_right);
}

// True while a shop or a chest opening started here is up, and also when the map started with a
// tutorial.
bool LSEventManager::IsCovered() const {
    return touchController->OverlayVisible;
}

// Not a mere question: for a locked level it also puts up the dialog, so call it only in answer to
// a tap.
bool LSEventManager::RefuseLocked(int level_index) const {
    const bool locked = LS::IsLevelLocked(level_index);
    if (locked) {
        ls->simpleDialog->Show("Level Locked", "Complete all previous levels to unlock.", "Okay");
    }
    return locked;
}

void LSEventManager::ShowTaughtLevel(bool shown) const {
    // Without a level tapped during a tutorial there is nothing to hide or show, and
    // LevelStartClosed may call this every time.
    if (_current_level_button) {
        _current_level_button->Object().SetActive(shown);
        ls->levelButtons->current_level_arrow->SetActive(shown);
    }
}

void LSEventManager::OnStartGame(LevelStartType type) {
    if (ls->tutorials->IsLevelTapTutorialActive()) {
        AnalyticsManager::TutorialComplete("LevelTapTutorial");
        ls->tutorials->Complete(Engine::GameState().ui.tutorialShownLevelMapTap);
    }
    // Or-ed in, so a start without the boost does not clear one that was already set.
    Engine::StartWithBoost |= type == LevelStartType::StartWithBoost;
    EnterBattle(LS::TargetLevelName, false);
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level, AnalyticsManager::level_selection);
}

// A level-up may close over a shop that is still open, and the map must then stay covered.
void LSEventManager::OnLevelUpClosed() {
    touchController->OverlayVisible = GameEconomy::IsShopWindowActive();
    ls->UpdateInfo();
}

// Hides the whole map, diorama included, where OpenShopOverMap hides only its controls. It does
// not ask IsCovered itself, so callers do that first.
void LSEventManager::OpenShopInPlaceOfMap(ShopPage page) {
    ls->tutorials->RemoveTutorialHand();
    ShowLS(false);
    touchController->OverlayVisible = true;
    const auto closed = [this] {
        ShowLS(true);
        // Read and reset in one step, so the next level is pointed at only once after the
        // tutorial.
        if (std::exchange(_upgrade_tutorial_was_active, false)) {
            ls->tutorials->PointAtNextLevel();
        }
        // With a level-up still to come the map stays covered, and OnLevelUpClosed decides anew.
        touchController->OverlayVisible = PlayerXP::LevelUpPending();
        ls->UpdateInfo();
    };
    GameEconomy::ShowShop({.onClose = {this, closed}, .parent = ls->canvas_overlay, .focusPage = page});
}

// The map stays active underneath, so LS::Instance remains valid while this shop is open.
// OnShopClosed brings the controls back and lifts the cover.
void LSEventManager::OpenShopOverMap(ShopPage page, std::optional<ShopVisit> visit) {
    if (IsCovered()) {
        return;
    }
    if (visit) {
        Click();
        AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, visit->screen);
        AnalyticsManager::ButtonTapped(visit->button);
    }
    ls->ShowUI(false);
    touchController->OverlayVisible = true;
    GameEconomy::ShowShop({.onClose = {this, [this] { OnShopClosed(); }}, .focusPage = page});
}

}  // namespace pelto
