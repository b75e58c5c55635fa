#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A decorative projectile that throws itself along a random arch, again and again.
class ProjectileAnimation final : public Component {
public:
    Ease tweenType = Ease::InCirc;
    float magnitude = 10;  ///< World units for each unit of `height` and `distance`.
    float height = 10;     ///< Each throw takes from half to one and a half times this, and `distance`.
    float time = 2;        ///< Seconds of a throw.
    float delay = 2;       ///< The shortest pause between throws, in seconds.
    float distance = 10;
    Ref<SceneObject> edge;  ///< To its right and below it, the projectile is out of sight.

    void Describe(Fields& fields) override;
    void OnStart() override;

    void ThrowProjectile();

private:
    void PlaceAt(Vec3 position);

    Vec3 _initial_position;
};

}  // namespace pelto
