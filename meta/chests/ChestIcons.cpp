/*
 * Hands out one of three configured sprites by chest type, with the wooden one serving every type
 * that is neither crystal nor golden.
 */
#include "meta/chests/ChestIcons.h"

#include "platform/render/Sprite.h"

namespace pelto {

void ChestIcons::Describe(Fields& fields) {
    fields("woodenChest", woodenChest);
    fields("goldenChest", goldenChest);
    fields("crystalChest", crystalChest);
}

std::shared_ptr<Sprite> ChestIcons::GetSpriteByType(LootType type) const {
    return type == LootType::CrystalChest ? crystalChest : type == LootType::GoldenChest ? goldenChest : woodenChest;
}

}  // namespace pelto
