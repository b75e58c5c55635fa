/*
 * Pulls standing blocks towards its centre during a window of time after it is enabled, and
 * destroys those that touch its trigger. Both paths pick their blocks through `StandingBlock`, so
 * a block already destroyed is neither pulled nor scored again.
 */
#include "castle/forces/BlackHolePuller.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

constexpr float JointBreakingShare = 0.4f;  ///< Of the full pull.

CastleBlock* StandingBlock(const SceneObject& object) {
    CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&object);
    return block && block->Body() && !block->HasBeenDestroyed() ? block : nullptr;
}

}  // namespace

void BlackHolePuller::Describe(Fields& fields) {
    fields("mask", mask);
    fields("startDelay", startDelay);
    fields("pullTime", pullTime);
    fields("pullRadius", pullRadius);
    fields("pullForce", pullForce);
    fields("forceByDistance", forceByDistance);
}

void BlackHolePuller::OnPhysicsStep() {
    const float elapsed = Clock::Now() - start_time;
    // Both limits count from enabling, so the defaults of 0.5 and 4 give 3.5 seconds of pull.
    if (elapsed < startDelay || elapsed > pullTime) {
        return;
    }
    for (const Collider* collider : Physics::OverlapSphere(Position(), pullRadius, mask)) {
        CastleBlock* block = StandingBlock(collider->Object());
        if (!block) {
            continue;
        }
        const Vec3 inwards = Position() - collider->Position();
        const float pull = Evaluate(forceByDistance, Length(inwards) / pullRadius) * pullForce;
        // Joints go where the curve exceeds 0.4. The default curve falls to that at about 0.57 of
        // the radius, or some 1.13 units for a radius of 2.
        if (pull > JointBreakingShare * pullForce) {
            block->DestroyJoints();
        }
        block->Body()->AddForce(Normalized(inwards) * pull * Clock::PhysicsStep());
    }
}

void BlackHolePuller::OnTriggerEnter(Collider& other) {
    Hit(other.Object());
}

void BlackHolePuller::Hit(SceneObject& object) {
    if (CastleBlock* block = StandingBlock(object)) {
        // The block is scored for all the hit points it has left, before it is destroyed.
        block->ScoreDamage(block->HP()->hp, block->Position());
        block->ThrowCrushParticles();
        block->DestroyBlock();
    }
}

}  // namespace pelto
