#pragma once

#include <memory>
#include <vector>

#include "level/blocks/BlockMaterial.h"
#include "platform/scene/Component.h"

namespace pelto {

class Sprite;
class SpriteRenderer;

/// A chip of a broken block on its way to the score bar.
class ScoreParticle final : public Component {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    Sprites woodSprites;  ///< Also for bombs and flesh.
    Sprites stoneSprites;
    Sprites metalSprites;
    Sprites glassSprites;
    Ref<SpriteRenderer> r;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void InitWithRandomSprite(BlockMaterial material);
    /// Undoes its last fade. At night it is dimmer.
    void ResetAlpha();

private:
    float _default_alpha = 1;
};

}  // namespace pelto
