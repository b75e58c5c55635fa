#pragma once

#include <string>
#include <vector>

#include "core/data/AmmoSlot.h"

namespace pelto {

/// How one opponent did on one level.
struct DataPVPReportEntry {
    std::string levelName;
    std::string playerId;
    std::string playerName;
    std::vector<AmmoSlot> ammo;
    int playerLevel = 1;
    int score = 0;
    int coinRewards = 0;
    bool opponentWon = true;

    void Describe(Fields& fields);
};

/// The results of recorded opponents, which the map offers as rematches.
struct DataPVPReport {
    std::vector<DataPVPReportEntry> entries;

    void Describe(Fields& fields);
};

}  // namespace pelto
