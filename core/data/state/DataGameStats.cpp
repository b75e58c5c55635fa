/*
 * Describes the lifetime statistics and maintains two lists of timestamps by age. The methods that
 * prune drop old stamps for good, while the count only looks. This record has no change mark, so
 * the caller must mark the game state after pruning.
 */
#include "core/data/state/DataGameStats.h"

#include <algorithm>

#include "core/data/Name.h"
#include "core/data/Tally.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

constexpr double Day = 24 * 60 * 60;  ///< Seconds.

}  // namespace

void DataGameStats::Describe(Fields& fields) {
    fields("totalScore", totalScore);
    Tally(fields, "sublevelsCompleted", sublevelsCompleted);
    Tally(fields, "projectilesSent", projectilesSent);
    Tally(fields, "boostsUsed", boostsUsed);
    Tally(fields, "unitsKilledRaw", unitsKilledRaw);
    Tally(fields, "sheepKilledRaw", sheepKilledRaw);
    Tally(fields, "blocksCrushedRaw", blocksCrushedRaw);
    Tally(fields, "propsCrushedRaw", propsCrushedRaw);
    Tally(fields, "chestsCrushedRaw", chestsCrushedRaw);
    Tally(fields, "bombsDetonatedRaw", bombsDetonatedRaw);
    Names(fields, "completed_achievements", completed_achievements);
    fields("last_play_sessions", last_play_sessions);
    Tally(fields, "levelsCompleted", levelsCompleted);
    Tally(fields, "videosWatched", videosWatched);
    fields("freeChestHistory", freeChestHistory);
}

void DataGameStats::PrunePlaySessions() {
    // Stamps go at an age of 86,401 seconds, one second past the day.
    std::erase_if(last_play_sessions, [](DataTimestamp stamp) { return stamp.AgeSeconds() >= Day + 1; });
}

// The result tells the caller whether the history changed and needs saving.
bool DataGameStats::PruneFreeChestHistory() {
    return std::erase_if(freeChestHistory, [](DataTimestamp stamp) { return stamp.AgeSeconds() > Day; }) > 0;
}

int DataGameStats::CountChestsInTheLast24H() const {
    // Stricter than the pruning: a stamp aged exactly 86,400 seconds stays in the history but is
    // not counted here.
    return static_cast<int>(
        std::ranges::count_if(freeChestHistory, [](DataTimestamp stamp) { return stamp.AgeSeconds() < Day; }));
}

}  // namespace pelto
