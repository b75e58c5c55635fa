/*
 * Pushes a released missile steadily along its parent's direction of flight. `Restart` clears that
 * direction, so `Spawned` has to come after it.
 */
#include "weapons/missiles/HomingMissile.h"

#include "platform/physics/RigidBody.h"

namespace pelto {

void HomingMissile::Restart() {
    _send_vector = Vec3(0);
    if (auto* body = Get<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        Object().SetRotation(Quat());
    }
}

void HomingMissile::Spawned(SceneObject& spawner) {
    if (const auto* body = spawner.Get<RigidBody>()) {
        // Dropping z keeps the thrust in the plane of play: (10, 5, 2) becomes (10, 5, 0).
        _send_vector = body->Velocity() * Vec3(1, 1, 0);
    }
}

void HomingMissile::OnPhysicsStep() {
    if (auto* body = Get<RigidBody>()) {
        body->SetVelocity(body->Velocity() * friction + Normalized(_send_vector) * (accel * Clock::PhysicsStep()));
    }
}

}  // namespace pelto
