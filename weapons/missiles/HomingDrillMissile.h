#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// The drill. From its first contact it drives itself level along +x, harder the more it is held back, and explodes
/// when the projectile's lifetime is over or its `CrushTrigger` is worn out.
class HomingDrillMissile final : public Component, public IRecyclable {
public:
    float friction = 0.985f;       ///< The share of its velocity that it keeps at each physics step.
    float acceleration = 80;       ///< Units a second squared, at first.
    float max_acceleration = 500;  ///< What that can grow to.
    float rotation_speed = 25;     ///< Degrees a second of the head.
    Ref<SceneObject> rotation_target;
    float explosion_radius = 10;
    float explosion_force = 500;
    float epicenter_damage = 25;
    Template explosion_effect;

    void Describe(Fields& fields) override;
    void Restart() override;
    void Shutdown() override { TurnOffSound(); }
    void OnDestroy() override { TurnOffSound(); }
    void OnContact(const Contact&) override { StartMotor(); }
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;

    void Explode();

private:
    void StartMotor();
    void TurnOffSound();

    float _thrust = 0;
    Quat _drill_rotation;
    Vec3 _prev_pos;
    bool _activated = false;
    bool _exploded = false;
    bool _drill_sound_on = false;
};

}  // namespace pelto
