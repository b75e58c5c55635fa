/*
 * Works out the waiting time and skip price of a timed chest from its saved record. The time is
 * computed from the stored timestamp at each call, so nothing ticks, and a chest opens by itself
 * only when `UpdateState` is called. State changes mark the save dirty; `UnlockNow`, and
 * `StartUnlock` on request, also synchronize it.
 */
#include "battle/rewards/Chest.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"

namespace pelto {
namespace {

using ChestState = DataStateChest::DataChestStateState;

/// Keeps the sums within an int, whatever time a save holds.
constexpr double LongestSpan = 1e8;  // Seconds: over three years.

DataInfoChest::ChestInfo KindOf(const DataStateChest& chest) {
    const LootType type = chest.loot.GetChestType();
    const DataInfoChest::ChestInfo* info = Engine::GameInfo().chests.GetInfo(type);
    return info ? *info : DataInfoChest::ChestInfo{.type = type};
}

}  // namespace

Chest::Chest(DataStateChest& state) : _info(KindOf(state)), _state(&state) {}

void Chest::UpdateState() {
    // A locked chest has its full wait left, so it passes this test only if its kind has no wait.
    if (_state->state != ChestState::Unlocked && SecondsLeft() == 0) {
        SetUnlocked();
    }
}

int Chest::SecondsPassed() const {
    if (_state->state != ChestState::Unlocking) {
        return 0;
    }
    // A clock set back gives a negative age, which lengthens the wait: with 3600 seconds to wait
    // and an age of -600, 4200 are left.
    return static_cast<int>(std::clamp(_state->timestamp.AgeSeconds(), -LongestSpan, LongestSpan));
}

int Chest::SecondsLeft() const {
    // Outside the unlocking state this is the full wait, even for an unlocked chest.
    return std::max(_info.unlockTime - SecondsPassed(), 0);
}

int Chest::GetUnlockCost() const {
    if (_info.unlockTime <= 0) {
        return 0;
    }
    const float gemsPerSecond = static_cast<float>(_info.unlockCost) / static_cast<float>(_info.unlockTime);
    // The price shrinks with the time left, rounded to the nearest gem: at 60 gems for 3600
    // seconds, 1500 seconds cost 25 and 29 seconds cost 0.
    return static_cast<int>(std::lrint(gemsPerSecond * static_cast<float>(SecondsLeft())));
}

DataTimestamp::DateTime Chest::GetRelevantTimestamp() const {
    return (_state->state == ChestState::Unlocking ? _state->timestamp : DataTimestamp::Now()).GetDateTime();
}

void Chest::SetUnlocked() {
    _state->state = ChestState::Unlocked;
    Engine::GameState().SetDirty();
}

void Chest::StartUnlock(bool synchronize) {
    _state->state = ChestState::Unlocking;
    _state->timestamp = DataTimestamp::Now();
    Engine::GameState().SetDirty();
    if (synchronize) {
        Engine::GameState().Synchronize();
    }
}

void Chest::UnlockNow() {
    SetUnlocked();
    Engine::GameState().Synchronize();
}

}  // namespace pelto
