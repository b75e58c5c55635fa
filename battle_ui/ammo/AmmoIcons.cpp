/*
 * Finds a card type's sprite under its text name; the lookup uses `find`, so a miss adds no entry.
 */
#include "battle_ui/ammo/AmmoIcons.h"

#include "core/data/CardType.h"
#include "platform/render/Sprite.h"

namespace pelto {

void AmmoIcons::Describe(Fields& fields) {
    fields("icons", icons);
}

std::shared_ptr<Sprite> AmmoIcons::GetIconByType(CardType type) const {
    const auto icon = icons.find(std::string(CardTypeName(type)));
    return icon == icons.end() ? nullptr : icon->second;
}

}  // namespace pelto
