#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Gives a projectile its smoke trail. The trail is a pooled object of its own, so that it can stay behind and fade
/// when the projectile is gone.
class ParticleTrail final : public Component {
public:
    Template trailPrefab;
    Template fastTrailPrefab;  ///< Shown while the projectile swings in the sling.

    void Describe(Fields& fields) override {
        fields("trailPrefab", trailPrefab);
        fields("fastTrailPrefab", fastTrailPrefab);
    }

    /// No template means `trailPrefab`. A live trail is reused, whichever is asked for.
    void StartTrail(const Template& prefab = {});
    void StartAimingTrail() { StartTrail(fastTrailPrefab); }
    void DisengageTrail();

private:
    Ref<SceneObject> _trail;
};

}  // namespace pelto
