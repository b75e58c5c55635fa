/*
 * Declares a scene component that holds one sprite for each of three chests and looks them up by
 * loot type.
 */
#pragma once

#include "core/data/LootType.h"
#include "platform/scene/Component.h"

namespace pelto {

class Sprite;

class ChestIcons final : public Component {
public:
    std::shared_ptr<Sprite> woodenChest;
    std::shared_ptr<Sprite> goldenChest;
    std::shared_ptr<Sprite> crystalChest;

    void Describe(Fields& fields) override;

    std::shared_ptr<Sprite> GetSpriteByType(LootType type) const;
};

}  // namespace pelto
