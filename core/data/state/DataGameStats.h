#pragma once

#include <string>
#include <vector>

#include "core/data/DataTimestamp.h"

namespace pelto {

/// The player's lifetime statistics.
struct DataGameStats {
    int totalScore = 0;  ///< The sum of all highscores.
    int sublevelsCompleted = 0;
    int projectilesSent = 0;
    int boostsUsed = 0;
    int unitsKilledRaw = 0;
    int sheepKilledRaw = 0;
    int blocksCrushedRaw = 0;
    int propsCrushedRaw = 0;
    int chestsCrushedRaw = 0;
    int bombsDetonatedRaw = 0;
    std::vector<std::string> completed_achievements;
    std::vector<DataTimestamp> last_play_sessions;  ///< When the game was started in the last 24 hours.
    int levelsCompleted = 0;                        ///< First wins only.
    int videosWatched = 0;                          ///< Only part of the format.
    std::vector<DataTimestamp> freeChestHistory;

    void Describe(Fields& fields);

    /// Drops the stamps that are more than a day old.
    void PrunePlaySessions();
    /// Drops the stamps that are more than a day old; true if there were any.
    bool PruneFreeChestHistory();
    int CountChestsInTheLast24H() const;
};

}  // namespace pelto
