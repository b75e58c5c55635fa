/*
 * Breaks blocks on the way down and pays for them from the `HealthPoints` beside it. The physics
 * step records the velocity, which the trigger handler uses for the bore and then sets on the body
 * again. Ground contact, a height of zero or spent hit points lead to `DestroyDrill`.
 */
#include "weapons/missiles/Drill.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/missiles/Boring.h"

namespace pelto {

namespace {

constexpr float Stroke = 0.5f;
constexpr float StrokeSeconds = 0.025f;

}  // namespace

void Drill::OnCreate() {
    if (drill) {
        Tween::MoveLocal(*drill, drill->LocalPosition() - Axis::Up * Stroke, StrokeSeconds).SetPingPong();
    }
}

void Drill::Restart() {
    _destroyed = false;
    Get<HealthPoints>()->Reset();
}

void Drill::OnPhysicsStep() {
    if (!Engine::weaponManager) {
        return;
    }
    current_velocity = Get<RigidBody>()->Velocity();
    if (Position().y <= 0) {
        DestroyDrill();
    }
}

void Drill::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() == Consts::GroundLayerID) {
        // This sets `_destroyed`, so the check below keeps a ground object from being bored as
        // well.
        DestroyDrill();
    }
    CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&other.Object());
    if (_destroyed || !block || !block->CanBeCrushed()) {
        return;
    }
    HealthPoints& hp = *Get<HealthPoints>();
    hp.TakeDamage(Boring::Bore(*block, Position(), current_velocity, hitStrength));
    // Puts back the velocity of the last step, so that the block does not slow the fall.
    Get<RigidBody>()->SetVelocity(current_velocity);
    if (!hp.IsAlive()) {
        DestroyDrill();
    }
}

void Drill::DestroyDrill() {
    // Several paths can lead here for one drill, and the flag lets only the first act until
    // `Restart` clears it.
    if (!std::exchange(_destroyed, true)) {
        Object().SetActive(false);
        EffectFactory::Destroy(&Object());
    }
}

}  // namespace pelto
