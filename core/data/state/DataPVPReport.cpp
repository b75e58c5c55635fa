#include "core/data/state/DataPVPReport.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataPVPReportEntry::Describe(Fields& fields) {
    fields("levelName", levelName);
    fields("playerId", playerId);
    fields("playerName", playerName);
    fields("ammo", ammo);
    fields("playerLevel", playerLevel);
    fields("score", score);
    fields("coinRewards", coinRewards);
    fields("opponentWon", opponentWon);
}

void DataPVPReport::Describe(Fields& fields) {
    fields("entries", entries);
}

}  // namespace pelto
