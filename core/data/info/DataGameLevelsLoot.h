#pragma once

#include <vector>

#include "core/data/info/DataInfoLevelLoot.h"

namespace pelto {

/// What each level pays, by level number.
struct DataGameLevelsLoot {
    std::vector<DataInfoLevelLoot> loot;

    void Describe(Fields& fields);

    /// Null for a number outside the list.
    const DataInfoLevelLoot* GetLootInfo(int number) const;
};

}  // namespace pelto
