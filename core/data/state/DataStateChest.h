#pragma once

#include "core/data/DataTimestamp.h"
#include "core/data/info/DataInfoLoot.h"

namespace pelto {

/// A timed chest as it is saved. `Chest` holds its rules.
struct DataStateChest {
    enum class DataChestStateState { Locked = 0, Unlocked = 1, Unlocking = 2 };

    DataChestStateState state = DataChestStateState::Locked;
    DataTimestamp timestamp;  ///< When unlocking started.
    DataInfoLoot loot;

    void Describe(Fields& fields);
};

}  // namespace pelto
