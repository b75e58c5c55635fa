/*
 * Holds the state of one play on top of the level's file data and the player's saved record. The
 * constructor prepares the ammo, the loot and the first free-boost bounds; the counters then
 * change through Stats(), and the methods here read them back. Results reach the saved data
 * through NewHighscore, CheckDestructionRate and Save, which mark what they change as dirty.
 */
#include "level/Level.h"

#include "battle/rewards/Loot.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/saves/GameStateSaver.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/base/Random.h"
#include "weapons/ammo/Ammo.h"

namespace pelto {

namespace {

DataInfoLevelLoot LevelLootFor(const DataInfoLevel& info, int number) {
    // An entry listed for this level number replaces the loot from the level's own file.
    const DataInfoLevelLoot* listed = Engine::GameInfo().lootInfo.GetLootInfo(number);
    return listed ? *listed : DataInfoLevelLoot{.loot = info.loot};
}

/// Past the last milestone there is one every `step` points. Gives the last one reached, or one `ahead` of it.
int SteppedMilestone(const DataFreeBoostInfo& boosts, int score, int ahead) {
    // A step of 0 would divide by zero below.
    if (boosts.milestones.empty() || boosts.step <= 0) {
        return 0;
    }
    const double last = boosts.milestones.back();
    // With a last milestone of 1000, a step of 500 and a score of 1700, the floor is 1, so `ahead`
    // 0 gives 1500 and 1 gives 2000. Working in double keeps a huge result from overflowing before
    // it is capped at the largest int.
    const double milestone = last + (std::floor((score - last) / boosts.step) + ahead) * boosts.step;
    return static_cast<int>(std::min<double>(milestone, std::numeric_limits<int>::max()));
}

}  // namespace

// `info` has been moved from by the time the ammo is made, so the ammo reads _level_info. That
// relies on _level_info being declared before _ammo in the class.
Level::Level(std::shared_ptr<const DataInfoLevel> info, DataStateLevel& state)
    : _level_info(std::move(info)), _level_state(state), _ammo(std::make_unique<pelto::Ammo>(_level_info->ammo)) {
    _ammo->GenerateAmmo();
    _ammo->SelectFirst();
    const DataInfoLevelLoot levelLoot = LevelLootFor(*_level_info, state.number);
    _loot = std::make_unique<pelto::Loot>(levelLoot.loot, levelLoot);
    SetNextFreeBoostValues();
    _isScoreLevel = _level_info->IsScoreLevel();
}

// Defined here because the header only forward-declares Ammo and Loot, and unique_ptr needs their
// full types to delete them.
Level::~Level() = default;

int Level::LevelNumber() const {
    return _level_state.number;
}

int Level::Highscore() const {
    return _level_state.highscore;
}

bool Level::HasBeenCompleted() const {
    return _level_state.HasBeenCompleted();
}

bool Level::PlayOnMaxTryReached() const {
    const DataPlayOnCosts& costs = Engine::GameInfo().playOnCosts;
    return costs.tries.empty() || _play_on_try >= costs.maxTries;
}

DataPlayOnCosts::PlayOnCost Level::GetCurrentPlayOnCosts() const {
    const auto& tries = Engine::GameInfo().playOnCosts.tries;
    if (tries.empty()) {
        return {};
    }
    // Tries beyond the price list keep the last price: with three prices, a fifth try still uses
    // index 2. The empty case has returned already, since clamp needs an upper bound of at least
    // 0.
    return tries[std::clamp(_play_on_try, 0, static_cast<int>(tries.size()) - 1)];
}

bool Level::AllSublevelUnitsCrushed() const {
    const Sublevel* sublevel = CurrentSublevel();
    return sublevel && _stats.sublevelKilledCount >= sublevel->SublevelUnitCount();
}

const DataLevelGoal* Level::GetScoreGoal() const {
    return _level_info->GetGoalByType(DataLevelGoal::Type::AchieveScore);
}

int Level::GetGoldScore() const {
    const DataLevelGoal* goal = GetScoreGoal();
    return goal ? RoundToInt(goal->targetValue) : 0;
}

const DataFreeBoostInfo& Level::GetFreeBoostsInfo() const {
    // The level's own milestones bring their own step with them; the two sources are not mixed.
    return _level_info->freeBoosts.milestones.empty() ? Engine::GameInfo().freeBoosts : _level_info->freeBoosts;
}

int Level::GetNextFreeBoostScore(int score) const {
    const DataFreeBoostInfo& boosts = GetFreeBoostsInfo();
    // Taking the first match relies on milestones in ascending order. With 100 and 200, a score of
    // 150 has 200 next and 100 before it.
    const auto next = std::ranges::find_if(boosts.milestones, [score](int milestone) { return milestone > score; });
    return next != boosts.milestones.end() ? *next : SteppedMilestone(boosts, score, 1);
}

int Level::GetPrevFreeBoostScore(int score) const {
    const DataFreeBoostInfo& boosts = GetFreeBoostsInfo();
    const auto next = std::ranges::find_if(boosts.milestones, [score](int milestone) { return milestone >= score; });
    if (next == boosts.milestones.end()) {
        return SteppedMilestone(boosts, score, 0);
    }
    return next == boosts.milestones.begin() ? 0 : *std::prev(next);
}

void Level::SetNextFreeBoostValues() {
    // The stored pair does not follow the score by itself, so this has to run again once the score
    // has passed a bound.
    _nextFreeBoostScore = GetNextFreeBoostScore(_stats.score);
    _prevFreeBoostScore = GetPrevFreeBoostScore(_stats.score);
}

void Level::NewHighscore() {
    _level_state.highscore = _stats.score;
    _stats.newRecord = true;
    Engine::GameState().Levels.SetDirty();
    Engine::GameState().SetDirty();
}

bool Level::CheckDestructionRate() {
    // Reaching the limit exactly counts. A lower reading returns early and leaves flags set
    // earlier as they are.
    if (_stats.DestructionRate() < _level_info->maxDestruction) {
        return false;
    }
    _level_state.heavyDestruction = true;
    Engine::GameState().Levels.SetDirty();
    _heavyDestruction = true;
    return true;
}

void Level::GeneratePiggyBank() {
    const Vec2 range = Engine::GameInfo().settings.piggyBankRange;
    // The cast drops the fraction, so a draw of 4.9 gives 4 gems.
    _piggy_bank = static_cast<int>(Random::Range(range.x, range.y));
    _hasPiggyBank = true;
}

void Level::Save() {
    // It needs a name to live until the function returns; an unnamed temporary would end on this
    // line, before the changes below.
    const GameStateSaver::Batch batch;
    DataGameState& state = Engine::GameState();
    _loot->SaveToState();
    state.piggy_bank_gems += _piggy_bank;
    state.SetDirty();
    state.Levels.Synchronize();
}

}  // namespace pelto
