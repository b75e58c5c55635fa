#pragma once

#include "core/data/state/DataStateChest.h"

namespace pelto {

/// Makes the records of free chests, locked.
class FreeChest {
public:
    FreeChest() = delete;

    /// The chest that every new player starts with.
    static DataStateChest GenerateTutorialNewChest();
    /// A chest drawn from the free-chest table, with its contents already decided. Empty if the table has no chest.
    static DataStateChest GenerateNewChest();
};

}  // namespace pelto
