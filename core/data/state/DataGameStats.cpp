#include "core/data/state/DataGameStats.h"

#include <algorithm>

#include "platform/data/Fields.h"

namespace pelto {
namespace {

constexpr double Day = 24 * 60 * 60;  ///< Seconds.

}  // namespace

void DataGameStats::Describe(Fields& fields) {
    fields("totalScore", totalScore);
    fields("sublevelsCompleted", sublevelsCompleted);
    fields("projectilesSent", projectilesSent);
    fields("boostsUsed", boostsUsed);
    fields("unitsKilledRaw", unitsKilledRaw);
    fields("sheepKilledRaw", sheepKilledRaw);
    fields("blocksCrushedRaw", blocksCrushedRaw);
    fields("propsCrushedRaw", propsCrushedRaw);
    fields("chestsCrushedRaw", chestsCrushedRaw);
    fields("bombsDetonatedRaw", bombsDetonatedRaw);
    fields("completed_achievements", completed_achievements);
    fields("last_play_sessions", last_play_sessions);
    fields("levelsCompleted", levelsCompleted);
    fields("videosWatched", videosWatched);
    fields("freeChestHistory", freeChestHistory);
}

void DataGameStats::PrunePlaySessions() {
    std::erase_if(last_play_sessions, [](DataTimestamp stamp) { return stamp.AgeSeconds() >= Day + 1; });
}

bool DataGameStats::PruneFreeChestHistory() {
    return std::erase_if(freeChestHistory, [](DataTimestamp stamp) { return stamp.AgeSeconds() > Day; }) > 0;
}

int DataGameStats::CountChestsInTheLast24H() const {
    return static_cast<int>(
        std::ranges::count_if(freeChestHistory, [](DataTimestamp stamp) { return stamp.AgeSeconds() < Day; }));
}

}  // namespace pelto
