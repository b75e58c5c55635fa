/*
 * Takes a loot type's name from the list beside the enum.
 */
#include "core/data/LootType.h"

#include "platform/data/Fields.h"

namespace pelto {

std::string_view LootTypeName(LootType type) {
    return NameOf(type);
}

}  // namespace pelto
