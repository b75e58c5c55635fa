/*
 * Runs a blast that only pushes and spares its own body, at its start if `startOnStart` is set and
 * whenever it is told of its spawner; with both, it goes off twice.
 */
#include "castle/forces/PhysicsShockwave.h"

#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

void PhysicsShockwave::Describe(Fields& fields) {
    fields("radius", radius);
    fields("force", force);
    fields("startOnStart", startOnStart);
}

void PhysicsShockwave::OnStart() {
    if (startOnStart) {
        DoShockwave();
    }
}

void PhysicsShockwave::DoShockwave() {
    PhysicsUtils::EmulateExplosion(Position(), radius, 0, force, PhysicsUtils::CastleAndChunks(), Get<RigidBody>(),
                                   false);
}

}  // namespace pelto
