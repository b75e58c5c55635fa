/*
 * Keeps the rules for experience and rank on top of the saved player state. The Add methods
 * compute an amount and pass it through Award to AddXP, which may mark a rank-up as pending;
 * LevelUp then spends the threshold. Threshold checks read a cached copy of the current rank's
 * record, so a rank changed elsewhere needs UpdateCachedLevelParams or DropCaches.
 */
#include "battle/rewards/PlayerXP.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"

namespace pelto {
namespace {

const DataInfoPlayerRank& Ranks() {
    return Engine::GameInfo().playerRanks;
}

int LastRank() {
    return static_cast<int>(Ranks().levels.size()) - 1;
}

DataStatePlayer& Player() {
    return Engine::GameState().player;
}

int ScaledUp(float factor, int amount) {
    return static_cast<int>(std::ceil(factor * static_cast<float>(amount)));
}

}  // namespace

int PlayerXP::GetPlayerLevel(int& xp_threshold) {
    const int stored = Player().level;
    // The saved rank is tested before it is limited. With 10 records and a saved rank of 12, the
    // threshold is 0 and the returned rank 9.
    xp_threshold = stored >= 0 && stored <= LastRank() ? Ranks().levels[stored].thresholdXP : 0;
    return GetPlayerLevel();
}

int PlayerXP::GetPlayerLevel() {
    return std::max(0, std::min(Player().level, LastRank()));
}

const PlayerXP::XPLevel& PlayerXP::GetXPLevelParams(const XPLevel*& previous_level) {
    // Static, because a reference to it is returned when the table is empty.
    static const XPLevel Unranked;
    const std::vector<XPLevel>& levels = Ranks().levels;
    const int rank = GetPlayerLevel();
    previous_level = rank > 0 ? &levels[rank - 1] : nullptr;
    return levels.empty() ? Unranked : levels[rank];
}

const PlayerXP::XPLevel& PlayerXP::GetXPLevelParams() {
    if (!_cashed_level_params) {
        UpdateCachedLevelParams();
    }
    return *_cashed_level_params;
}

void PlayerXP::UpdateCachedLevelParams() {
    const XPLevel* previous = nullptr;
    _cashed_level_params = GetXPLevelParams(previous);
}

bool PlayerXP::LevelMaxed() {
    return Player().level >= LastRank();
}

bool PlayerXP::LevelThresholdReached() {
    return Player().rawXP >= GetXPLevelParams().thresholdXP;
}

void PlayerXP::AddXP(int xp) {
    if (LevelMaxed()) {
        return;
    }
    lastAddedXP = xp;
    Player().rawXP += xp;
    Engine::GameState().SetDirty();
    // An earlier rank-up that is still pending stays so, even if this amount reaches no threshold.
    _level_up_pending |= LevelThresholdReached();
}

void PlayerXP::LevelUp() {
    if (LevelMaxed()) {
        return;
    }
    // The old rank's threshold must be taken off before the cache moves on: 130 points at a
    // threshold of 100 leave 30.
    Player().rawXP -= GetXPLevelParams().thresholdXP;
    ++Player().level;
    Engine::GameState().SetDirty();
    UpdateCachedLevelParams();
}

void PlayerXP::AddLevelXP(int number, bool won, bool completed_before, bool check_levelup) {
    const DataInfoPlayerRank& ranks = Ranks();
    // With a multiplier of 0.5, number 2 gives 1.5, rounded up to 2; at 10 points per won level
    // that is 20. A repeat multiplier of 0.25 then leaves 5.
    const int xp = ScaledUp(ranks.xpLeveNumberMult, number + 1) * (won ? ranks.xpPerWonLevel : ranks.xpPerFailedLevel);
    Award(completed_before ? ScaledUp(ranks.xpCompletedLevelMult, xp) : xp, check_levelup);
}

void PlayerXP::AddCardUpgradeXP(int level, bool check_levelup) {
    Award(level * Ranks().xpMultPerCardUpgrade, check_levelup);
}

void PlayerXP::Award(int xp, bool check_levelup) {
    AddXP(xp);
    if (check_levelup && LevelThresholdReached()) {
        LevelUp();
    }
}

void PlayerXP::DropCaches() {
    lastAddedXP = 0;
    _level_up_pending = false;
    _cashed_level_params.reset();
}

}  // namespace pelto
