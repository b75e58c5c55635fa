#pragma once

#include <vector>

#include "core/data/CardType.h"
#include "core/data/LootType.h"

namespace pelto {

class Fields;

/// One line of a loot table: a currency, some blueprints, or a chest that holds other lines.
struct DataInfoLootItem {
    int itemId = 0;
    LootType type = LootType::Coins;
    CardType cardType = CardType::Stone;
    int countMin = 1;
    int countMax = 1;  ///< Exclusive, unless it equals `countMin`.
    float probability = 1;
    bool subItem = false;            ///< Lies in a chest, and never drops on its own.
    std::vector<int> subItems = {};  ///< For a chest: the `itemId`s of its contents.

    DataInfoLootItem Clone() const { return *this; }
    void Describe(Fields& fields);
};

}  // namespace pelto
