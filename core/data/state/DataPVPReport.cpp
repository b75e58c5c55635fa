/*
 * Ties the rematch report and its entries to their keys; the level name, player id and player name
 * go through `Name`, the other fields straight to `fields`.
 */
#include "core/data/state/DataPVPReport.h"

#include "core/data/Name.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataPVPReportEntry::Describe(Fields& fields) {
    Name(fields, "levelName", levelName);
    Name(fields, "playerId", playerId);
    Name(fields, "playerName", playerName);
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
