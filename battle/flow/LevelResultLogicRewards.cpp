/*
 * Books the outcome of a finished level and then runs the player's kept wish or shows the stats.
 * CalculateResults takes the verdict from levelGoals; BookResult runs the victory logic for the
 * mode and sets _result afterwards, which ends IsVictoryPending. Both kinds of victory share the
 * helpers for bonus, chest, highscore and saving. SaveWin comes last in both, so that it stores
 * what the earlier steps changed.
 */
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/recordings/TimelineRecorder.h"
#include "battle/rewards/AchievementLogic.h"
#include "battle/rewards/Loot.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/saves/GameStateSaver.h"
#include "core/services/GameServices.h"
#include "level/Level.h"

namespace pelto {
namespace {

constexpr int DestructionBonus = 5000;

/// Gives the score that it awarded, which may in turn have met a goal.
int AwardDestructionBonus(Level& level) {
    const int bonus = level.CheckDestructionRate() ? DestructionBonus : 0;
    if (bonus > 0) {
        // The bonus goes out as an ordinary score event, so listeners treat it like score from
        // play. The goals are checked after it, and before SaveWin saves the medals.
        GameEvents::Dispatch<Events::ScoreReceived>(bonus);
    }
    Engine::levelGoals->Check();
    return bonus;
}

void OpenChest(Level& level) {
    level.Stats().chestFound = true;
    level.Loot().Expand(true);
}

void BookFirstWin(Level& level) {
    DataGameState& state = Engine::GameState();
    ++state.stats.levelsCompleted;
    const bool boostTutorial = level.Info().name == Engine::GameInfo().settings.boost_tut_level_name;
    // The boost tutorial's level withholds its chest if a first win has already given one. A chest
    // from another level sets the same flag, so winning that level first leaves the tutorial's
    // level without a chest.
    if (level.Loot().HasChest() && !(boostTutorial && state.ui.boosts_chest_given)) {
        OpenChest(level);
        state.ui.boosts_chest_given = true;
    }
    AnalyticsManager::ReportLevelComplete_Attribution();
    level.GeneratePiggyBank();
}

void CollectGift(Level& level) {
    DataGameState& state = Engine::GameState();
    const DataGameSettings& settings = Engine::GameInfo().settings;
    level.State().gift_collected = true;
    // The number is capped: with a full set of 10, the tenth box makes 10 and a further one leaves
    // it there. That further box still pays its gems and is reported as a complete set again.
    state.giftboxes = std::min(state.giftboxes + 1, settings.gift_box_count);
    state.gems += settings.gift_box_coins;
    if (state.giftboxes < settings.gift_box_count) {
        AnalyticsManager::XmasGiftCollected(state.giftboxes);
    } else {
        AnalyticsManager::XmasGiftsCollected();
    }
}

bool BookHighscore(Level& level) {
    // Equalling the old highscore does not count as beating it.
    const bool beaten = level.Stats().score > level.Highscore();
    if (beaten) {
        level.NewHighscore();
    }
    return beaten;
}

void SaveWin(Level& level) {
    // The spawner's coins are added before the loot is copied to lastLoot and the level is saved;
    // later they would be missing from both.
    level.Loot().SetCoins(level.Loot().Coins() + Engine::gameUIController->coinSpawner->Balance());
    ++level.State().winCount;
    Engine::levelGoals->SaveMedals();
    Engine::lastLoot = std::make_shared<Loot>(level.Loot());
    Engine::GameState().ui.SetDirty();
    Engine::GameState().Levels.SetDirty();
    level.Save();
}

}  // namespace

void LevelResultLogic::CalculateResults() {
    // This runs from a delayed call, and does nothing if the goals or the interface are gone by
    // then.
    if (!Engine::levelGoals || !Engine::gameUIController) {
        return;
    }
    Engine::levelGoals->OnGameCompleted();
    const bool victory = Engine::levelGoals->IsWon();
    BookResult(victory);
    // The wish is taken out before it runs, so it cannot run a second time, and one that it leaves
    // itself is not wiped.
    if (const Action then = std::exchange(_after_result, {})) {
        then();
        return;
    }
    Engine::gameUIController->ShowLevelStats(victory);
}

void LevelResultLogic::BookResult(bool victory) {
    // The batch needs its name: it lasts until the method returns, whereas an unnamed temporary
    // would end on this line and leave the booking outside it.
    const GameStateSaver::Batch batch;
    if (!victory) {
        AnalyticsManager::ReportLevelFail();
    } else {
        Engine::PVPMode() ? PVPVictoryLogic() : VictoryLogic();
        AnalyticsManager::ReportLevelComplete();
        if (TimelineRecorder* recorder = TimelineRecorder::Active()) {
            recorder->SaveJson();
        }
    }
    // Only now, for the destruction bonus is still score.
    _result = victory ? BattleResult::Victory : BattleResult::Defeat;
    SyncAchievements();
    Engine::GameState().ui.SetDirty();
    Engine::GameState().Synchronize();
}

void LevelResultLogic::VictoryLogic() {
    Level& level = *Engine::Level();
    DataGameState& state = Engine::GameState();
    Engine::SetLastCompletedLevel(level.LevelNumber());
    level.SetBonusScore(level.BonusScore() + AwardDestructionBonus(level));
    // Only the next level in order opens the one after it, even when a rival's rematch won it first; a level from
    // beyond the player's progress skips nothing.
    if (level.LevelNumber() == state.Levels.maxCompletedLevelIndex + 1) {
        state.Levels.maxCompletedLevelIndex = level.LevelNumber();
    }
    if (!level.HasBeenCompleted()) {
        BookFirstWin(level);
    }
    CheckTutorials();
    if (level.LevelNumber() == 0) {
        state.ui.tutorialShownLevel1 = true;
    }
    if (level.GiftBoxFound()) {
        CollectGift(level);
    }
    // The total is worked out again after the new highscore has been entered, and reported only
    // when there is one.
    if (BookHighscore(level)) {
        state.stats.totalScore = state.Levels.CalcTotalScores();
        GameServices::ReportMasterScore(state.stats.totalScore);
    }
    SaveWin(level);
}

// A win here leaves progress, tutorials, gift boxes and the total score alone. The chest is opened
// only on the first win, while the highscore and the win count are kept as usual.
void LevelResultLogic::PVPVictoryLogic() {
    Level& level = *Engine::Level();
    AwardDestructionBonus(level);
    if (!level.HasBeenCompleted() && level.Loot().HasChest()) {
        OpenChest(level);
    }
    BookHighscore(level);
    SaveWin(level);
}

void LevelResultLogic::SyncAchievements() {
    Engine::Achievements().CheckAll();
    // Marks the state before BookResult synchronizes it, which it does for defeats too.
    Engine::GameState().SetDirty();
}

void LevelResultLogic::CheckTutorials() {
    DataStateUI& ui = Engine::GameState().ui;
    const DataGameSettings& settings = Engine::GameInfo().settings;
    // Independent of the level's name, unlike the table below.
    if (set_boost_tutorial_on_victory) {
        ui.tutorialShownBoosts = true;
        ui.boostButtonUnlocked = true;
        ui.boostVideoButtonUnlocked = true;
    }
    // Each pointer leads into the saved interface state, so writing through it marks the tutorial
    // as seen. The search stops at the first matching name, so one win marks at most one entry of
    // the table.
    const std::pair<std::string_view, bool*> tutorials[] = {
        {settings.parachute_bomb_tut_level_name, &ui.tutorialShownParachuteBomb},
        {settings.hook_tut_level_name, &ui.tutorialShownHook},
        {settings.ice_potion_tut_level_name, &ui.tutorialShownIcePotion},
        {settings.drill_tut_level_name, &ui.tutorialShownDrill},
        {settings.rocket_tut_level_name, &ui.tutorialShownRocket},
        {settings.inferno_tut_level_name, &ui.tutorialShownInferno},
        {settings.bomb_tut_level_name, &ui.tutorialShownBomb},
        {settings.score_level_tut_level_name, &ui.tutorialShownLevelScore}};
    for (const auto& [levelName, shown] : tutorials) {
        if (levelName == Engine::Level()->Info().name) {
            *shown = true;
            break;
        }
    }
    ui.SetDirty();
}

}  // namespace pelto
