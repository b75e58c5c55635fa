#pragma once

#include <optional>

#include "core/data/info/DataInfoPlayerRank.h"

namespace pelto {

/// The rules of the player's rank. The game awards no experience, so a player keeps the rank that is in their save.
class PlayerXP {
public:
    using XPLevel = DataInfoPlayerRank::XPLevel;

    PlayerXP() = delete;

    static inline int lastAddedXP = 0;  ///< The rank widget animates it, and sets it back to 0.

    /// The rank, limited to the table. The threshold is 0 when the saved rank lies outside it.
    static int GetPlayerLevel(int& xp_threshold);
    static int GetPlayerLevel();
    /// The current rank's record; `previous_level` is null at the first rank.
    static const XPLevel& GetXPLevelParams(const XPLevel*& previous_level);
    static const XPLevel& GetXPLevelParams();
    static void UpdateCachedLevelParams();

    static bool LevelMaxed();
    static bool LevelThresholdReached();
    /// A rank-up is waiting to be shown.
    static bool LevelUpPending() { return _level_up_pending; }
    static void SetLevelUpPending(bool pending) { _level_up_pending = pending; }
    static void LevelUpShown() { _level_up_pending = false; }

    static void AddXP(int xp);
    /// Raises the rank by one, however much experience is left over.
    static void LevelUp();
    static void AddLevelXP(int number, bool won, bool completed_before, bool check_levelup);
    static void AddCardUpgradeXP(int level, bool check_levelup);

    /// Forgets all that belongs to the current player, when the account is replaced.
    static void DropCaches();

private:
    static void Award(int xp, bool check_levelup);

    static inline bool _level_up_pending = false;
    static inline std::optional<XPLevel> _cashed_level_params;
};

}  // namespace pelto
