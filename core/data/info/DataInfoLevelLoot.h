#pragma once

#include "core/data/info/DataInfoLoot.h"

namespace pelto {

/// What one level pays.
struct DataInfoLevelLoot {
    int coins = 50;  ///< Spread over the level's blocks.
    DataInfoLoot loot;

    void Describe(Fields& fields);
};

}  // namespace pelto
