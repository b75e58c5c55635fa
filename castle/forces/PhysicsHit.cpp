/*
 * Runs a single damaging blast over the castle and chunk layers at its start, and names no body to
 * be spared.
 */
#include "castle/forces/PhysicsHit.h"

#include "castle/forces/PhysicsUtils.h"

namespace pelto {

void PhysicsHit::Describe(Fields& fields) {
    fields("explosionRadius", explosionRadius);
    fields("explosionForce", explosionForce);
    fields("epicenterDamage", epicenterDamage);
}

void PhysicsHit::OnStart() {
    PhysicsUtils::EmulateExplosion(Position(), explosionRadius, epicenterDamage, explosionForce,
                                   PhysicsUtils::CastleAndChunks(), nullptr, true);
}

}  // namespace pelto
