#pragma once

#include "core/tweens/TweenController.h"
#include "level/blocks/BlockMaterial.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Bursts of pooled sprites that scatter from a point of the world and then fly into a target, such as the score bar.
class SpriteSpawner final : public Component {
public:
    int defaultCount = 10;  ///< Sprites in a burst whose count is not above 0.
    Template spritePrefab;
    float tweenTime = 0.5f;     ///< Seconds of the scatter at most, and of the flight.
    float scatterDistance = 8;  ///< World units.
    float speedToCounterPerMeter = 0.025f;
    Ref<SceneObject> spriteParent;     ///< An object of the world, or none.
    Ref<SceneObject> targetTransform;  ///< An object of the world or of the interface.

    void Describe(Fields& fields) override;

    /// Some sprite is still scattering.
    bool IsTweening() const { return _tc.IsTweening(); }

    /// With `purify`, spawns as many as the general budget has room for.
    void SpawnFrom(const Vec3& from_pos, bool purify, int count, BlockMaterial material);
    /// With `purify`, spawns all or none.
    void SpawnPrefabFrom(const Vec3& from_pos, bool purify, int count);
    void SpawnAtPos(const Vec3& pos, BlockMaterial material);
    SceneObject* SpawnAtPos(const Vec3& pos);

private:
    void FlyToTarget(SceneObject& sprite, const Vec3& from);
    /// Carries the sprite from where it was spawned to the target over `dur`, after `delay`, and puts it away.
    void DoTween(const Vec3& from, SceneObject& sprite, float dur, float delay);
    Vec3 TargetPoint(const Vec3& from) const;

    TweenController _tc;
};

}  // namespace pelto
