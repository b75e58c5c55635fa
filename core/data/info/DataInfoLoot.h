#pragma once

#include <vector>

#include "core/data/info/DataInfoLootItem.h"

namespace pelto {

/// A loot table. Levels, chests, gift boxes and shop products all describe what they give with one.
struct DataInfoLoot {
    std::vector<DataInfoLootItem> items;

    void Describe(Fields& fields);

    /// The kind of the first chest; wooden when there is none.
    LootType GetChestType() const;
    bool HasChest() const;
    /// The first item with that id, or null.
    const DataInfoLootItem* GetLootById(int id) const;
    /// How many items are not the contents of a chest.
    int GetTopCount() const;
    /// The smallest id that no item uses.
    int GetUniqueId() const;
};

}  // namespace pelto
