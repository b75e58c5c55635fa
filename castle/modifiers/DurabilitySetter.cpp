/*
 * Finds the blocks whose colliders touch the object's sphere and writes the multiplier into them.
 * It works only when called, and without a sphere collider it changes nothing.
 */
#include "castle/modifiers/DurabilitySetter.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"

namespace pelto {

void DurabilitySetter::UpdateDurability() const {
    for (CastleBlock* block : GetObjectsUnderCollision()) {
        block->durabilityMultiplier = durability;
    }
}

std::vector<CastleBlock*> DurabilitySetter::GetObjectsUnderCollision() const {
    const auto* sphere = Get<SphereCollider>();
    if (!sphere) {
        return {};
    }
    const auto* renderer = Get<Renderer>();
    // The centre of what is drawn is preferred, as it may lie away from the object's origin.
    const Vec3 center = renderer ? renderer->WorldBounds().Center() : Position();
    std::vector<CastleBlock*> blocks;
    // Only the x scale counts: a radius of 0.5 at scale 4 reaches 2 units.
    for (const Collider* collider : Physics::OverlapSphere(center, sphere->Radius() * Object().LocalScale().x)) {
        if (CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&collider->Object())) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

}  // namespace pelto
