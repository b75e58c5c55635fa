/*
 * Lists the levels' loot and finds an entry by level number.
 */
#include "core/data/info/DataGameLevelsLoot.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataGameLevelsLoot::Describe(Fields& fields) {
    fields("loot", loot);
}

const DataInfoLevelLoot* DataGameLevelsLoot::GetLootInfo(int number) const {
    // The -1 that stands for an unlisted level gives null.
    return number >= 0 && number < std::ssize(loot) ? &loot[number] : nullptr;
}

}  // namespace pelto
