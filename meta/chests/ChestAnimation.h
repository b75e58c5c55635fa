#pragma once

#include "core/data/LootType.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

class Image;
class ImageHighlighter;
class Sprite;
class TweenSequence;

/// The chest that is being opened: it flips open, jumps for each item, and shines until it is empty.
/// Its object also carries a `TweenSequence`. The frames, lid and box come from the chest's atlas.
class ChestAnimation final : public Component {
public:
    Ref<Image> chestImage;
    Ref<SceneObject> openedChest;
    Ref<Image> chestBox;
    Ref<Image> chestLid;
    Ref<Image> chestRays;
    Ref<ImageHighlighter> raysHighlight;
    float openingJumpTime = 0.2f;  ///< Seconds of the way up.
    Ease jumpTweenType = Ease::InElastic;
    float yOffset = 10;
    float raysXOffset = 2;
    Vec3 boxSquashScale{1};
    float boxSquashTime = 0.1f;  ///< Seconds of the way down.
    float lidSquashYOffset = 0.1f;

    void Describe(Fields& fields) override;

    /// Before the first opening.
    void Init();
    void Reset();
    void SetChestType(LootType type);
    void StartOpening();
    void SpitOutAnimation();
    void DisableRays();
    void CompleteAnimations();

private:
    TweenSequence& Sequence() const;
    void ChestLanded();
    void SquashBox();
    void SquashThing(SceneObject& thing, bool move_down, bool dont_squash) const;
    void EnableRays();

    LootType chest_type = LootType::WoodenChest;
    std::vector<std::shared_ptr<Sprite>> chest_sprites;
    float _rest_y = 0;  ///< Where the chest stands between jumps.
    bool rays_disabled = false;
};

}  // namespace pelto
