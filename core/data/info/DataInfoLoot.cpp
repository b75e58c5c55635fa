/*
 * Lists the items of a loot and answers questions about them by scanning the list, with no index
 * to keep up.
 */
#include "core/data/info/DataInfoLoot.h"

#include <algorithm>

#include "core/data/info/DataInfoChest.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataInfoLoot::Describe(Fields& fields) {
    fields("items", items);
}

// The first chest in the list counts. A loot without one also gives `WoodenChest`, so ask
// `HasChest` to tell the two apart.
LootType DataInfoLoot::GetChestType() const {
    const auto chest = std::ranges::find_if(items, DataInfoChest::IsChest, &DataInfoLootItem::type);
    return chest == items.end() ? LootType::WoodenChest : chest->type;
}

bool DataInfoLoot::HasChest() const {
    return std::ranges::any_of(items, DataInfoChest::IsChest, &DataInfoLootItem::type);
}

const DataInfoLootItem* DataInfoLoot::GetLootById(int id) const {
    const auto found = std::ranges::find(items, id, &DataInfoLootItem::itemId);
    return found == items.end() ? nullptr : &*found;
}

int DataInfoLoot::GetTopCount() const {
    return static_cast<int>(std::ranges::count(items, false, &DataInfoLootItem::subItem));
}

// Gives the lowest free id from 0 up: 2 for the ids 0, 1 and 3. Nothing is reserved, so a second
// call gives the same id until an item with it is added.
int DataInfoLoot::GetUniqueId() const {
    int id = 0;
    while (GetLootById(id)) {
        ++id;
    }
    return id;
}

}  // namespace pelto
