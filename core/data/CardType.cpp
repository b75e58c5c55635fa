/*
 * Takes a card type's name from the list beside the enum.
 */
#include "core/data/CardType.h"

#include "platform/data/Fields.h"

namespace pelto {

std::string_view CardTypeName(CardType type) {
    return NameOf(type);
}

}  // namespace pelto
