/*
 * Compares the player's statistics with achievement targets and passes the results to the save and
 * to the game services. `CheckAll` pairs each id with its counter and hands them to
 * `CheckAchievement`, which notes a completion in the save and then reports progress through
 * `ReportAchievement`. The dictionary filled by `LoadAchievements` holds back reports of what the
 * services already count as completed. Its answer arrives through a callback, and checks work
 * without it.
 */
#include "battle/rewards/AchievementLogic.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/saves/GameStateSaver.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

/// What progress is measured against. These few are more than some services allow as a number of steps.
int TargetOf(const std::string& id) {
    static constexpr std::pair<const char*, int> FixedTargets[] = {{"score1", 500'000},
                                                                   {"score2", 1'500'000},
                                                                   {"score3", 5'000'000},
                                                                   {"crush_props1", 1000},
                                                                   {"crush_blocks3", 50'000}};
    for (const auto& [name, target] : FixedTargets) {
        // The table holds short names, while ids carry the prefix, so the prefix is added before
        // comparing.
        if (id == Concat(AchievementLogic::IdPrefix, name)) {
            return target;
        }
    }
    return PlayerServices::AchievementSteps(id);
}

void RecordCompleted(const std::string& id) {
    DataGameState& state = Engine::GameState();
    // The checks run again and again on counters that stay above their target. This search keeps
    // the id from being saved twice and the analytics event from being sent twice.
    if (std::ranges::count(state.stats.completed_achievements, id) > 0) {
        return;
    }
    state.stats.completed_achievements.push_back(id);
    state.SetDirty();
    state.Synchronize();
    AnalyticsManager::AchievementUnlocked(id);
}

}  // namespace

void AchievementLogic::LoadAchievements() {
    // The dictionary stays empty here, so `CheckAchievement` treats each id as not yet completed.
    if (Settings::Current().development_editor) {
        return;
    }
    const auto store = [this](const std::vector<PlayerServices::Achievement>& achievements) {
        for (const PlayerServices::Achievement& achievement : achievements) {
            _achievements_dict[achievement.Identifier] = achievement;
        }
    };
    PlayerServices::LoadAchievements({this, store});
}

void AchievementLogic::CheckAll() {
    const DataGameStats& stats = Engine::GameState().stats;
    const int stars = Engine::GameState().Levels.GetTotalEarnedStars();
    // Several ids share one counter: they are stages of the same statistic with different targets.
    const std::pair<const char*, int> counters[] = {
        {"kill_units1", stats.unitsKilledRaw},
        {"kill_units2", stats.unitsKilledRaw},
        {"kill_sheep1", stats.sheepKilledRaw},
        {"crush_props1", stats.propsCrushedRaw},
        {"crush_chests1", stats.chestsCrushedRaw},
        {"detonate_bombs1", stats.bombsDetonatedRaw},
        {"crush_blocks1", stats.blocksCrushedRaw},
        {"crush_blocks2", stats.blocksCrushedRaw},
        {"crush_blocks3", stats.blocksCrushedRaw},
        {"use_boosts1", stats.boostsUsed},
        {"throw_projectiles1", stats.projectilesSent},
        {"stars1", stars},
        {"stars2", stars},
        {"stars3", stars},
        {"score1", stats.totalScore},
        {"score2", stats.totalScore},
        {"score3", stats.totalScore},
        {"crush_castles1", stats.sublevelsCompleted},
        {"crush_castles2", stats.sublevelsCompleted},
        {"crush_castles3", stats.sublevelsCompleted},
    };
    // Each new completion asks for a save. The batch lives until the end of the method, so
    // completions found in one pass are written together.
    const GameStateSaver::Batch batch;
    for (const auto& [name, count] : counters) {
        CheckAchievement(Concat(IdPrefix, name), count);
    }
}

void AchievementLogic::CheckAchievement(const std::string& id, int count) {
    // A counter that has not moved yet is neither recorded nor reported.
    if (count < 1) {
        return;
    }
    if (const int steps = PlayerServices::AchievementSteps(id); steps > 0 && count >= steps) {
        RecordCompleted(id);
    }
    const auto known = _achievements_dict.find(id);
    // An id missing from the dictionary counts as open, so a failed or late answer costs a
    // repeated report, not a lost one.
    if (known == _achievements_dict.end() || !known->second.Completed) {
        ReportAchievement(id, count);
    }
}

void AchievementLogic::ReportAchievement(const std::string& id, int count) {
    // The test keeps an id without a target from causing a division by zero.
    if (const int target = TargetOf(id); target > 0) {
        // Starting with 100.0 makes the sum floating-point: 125,000 of 500,000 gives 25.0, and
        // large scores cannot overflow an int.
        PlayerServices::ReportProgress(id, 100.0 * count / target);
    }
}

}  // namespace pelto
