/*
 * Lists a level's coins and loot under their stored keys.
 */
#include "core/data/info/DataInfoLevelLoot.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataInfoLevelLoot::Describe(Fields& fields) {
    fields("coins", coins);
    fields("loot", loot);
}

}  // namespace pelto
