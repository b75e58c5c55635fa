#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

class RigidBody;

/// The biting end of a drill missile. It grinds up the blocks and the rubble that enter its trigger, and can blow the
/// missile up when it is worn out.
class CrushTrigger final : public Component, public IRecyclable {
public:
    float hitStrength = 1;  ///< 1 breaks wood, 1.5 stone and 10 metal.
    bool useHP = false;     ///< It wears out.
    float default_hp = 50;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Restart() override;
    void Shutdown() override {}
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<RigidBody> _body;
    Vec3 _current_velocity;
    float _hp = 0;
    bool _destroyed = false;
};

}  // namespace pelto
