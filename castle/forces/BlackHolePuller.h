#pragma once

#include "castle/forces/Curve.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Draws blocks in for a while, tearing the nearest from their joints. Those that reach its trigger go up in dust.
class BlackHolePuller final : public Component {
public:
    LayerMask mask;
    float startDelay = 0.5f;  ///< Seconds after being enabled at which the pull starts,
    float pullTime = 4;       ///< and at which it ends.
    float pullRadius = 2;
    float pullForce = 1;
    Curve forceByDistance{{0, 1}, {1, 0}};  ///< Over the share of `pullRadius`.

    void Describe(Fields& fields) override;
    void OnEnable() override { start_time = Clock::Now(); }
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(SceneObject& object);

private:
    float start_time = 0;
};

}  // namespace pelto
