#pragma once

#include "castle/forces/ISpawnCallback.h"
#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A missile released by another projectile. It drives itself the way that its parent was flying.
class HomingMissile final : public Component, public ISpawnCallback, public IRecyclable {
public:
    float friction = 0.985f;  ///< The share of its velocity that it keeps at each physics step.
    float accel = 80;         ///< Units a second squared.

    void Describe(Fields& fields) override {
        fields("friction", friction);
        fields("accel", accel);
    }
    void Restart() override;
    void Shutdown() override {}
    void Spawned(SceneObject& spawner) override;
    void OnPhysicsStep() override;

private:
    Vec3 _send_vector;
};

}  // namespace pelto
