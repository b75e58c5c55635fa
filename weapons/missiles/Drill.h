#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A drill head that falls through every block that its trigger enters, at full speed, until it is worn out or reaches
/// the ground. It needs a body and `HealthPoints` beside it.
class Drill final : public Component, public IRecyclable {
public:
    float hitStrength = 1;   ///< From 1 up, every block that it enters breaks.
    Ref<SceneObject> drill;  ///< The child that vibrates.

    void Describe(Fields& fields) override {
        fields("hitStrength", hitStrength);
        fields("drill", drill);
    }
    void OnCreate() override;
    void Restart() override;
    void Shutdown() override {}
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void DestroyDrill();

private:
    Vec3 current_velocity;
    bool _destroyed = false;
};

}  // namespace pelto
