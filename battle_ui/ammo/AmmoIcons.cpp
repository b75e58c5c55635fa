#include "battle_ui/ammo/AmmoIcons.h"

#include "platform/render/Sprite.h"

namespace pelto {

void AmmoIcons::Describe(Fields& fields) {
    fields("icons", icons);
}

std::shared_ptr<Sprite> AmmoIcons::GetIconByType(CardType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < icons.size() ? icons[index] : nullptr;
}

}  // namespace pelto
