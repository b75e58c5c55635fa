/*
 * Goes through the points of the first contact in order and adds an ElectricSpread to the first
 * block that can be electrocuted.
 */
#include "weapons/impacts/OrbSpawnElectricShock.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

namespace pelto {

void OrbSpawnElectricShock::OnCollisionCallback(const Contact& contact) {
    for (const ContactPoint& point : contact.points) {
        const CastleBlock* block =
            point.otherCollider ? PhysicsUtils::TryGetCastleBlock(&point.otherCollider->Object()) : nullptr;
        if (block && block->CanBeElectrocuted()) {
            block->Object().Add<ElectricSpread>();
            // Stops after one block, so a contact that touches two suitable blocks starts a single
            // shock.
            return;
        }
    }
}

}  // namespace pelto
