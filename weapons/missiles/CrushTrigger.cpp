/*
 * Wears blocks down as they enter the trigger and charges the cost to hit points of its own. The
 * physics step stores the body's velocity, and the trigger handler passes that stored value to
 * `Boring::Bore`. With `useHP` set, a total below zero makes the missile on the same body explode.
 */
#include "weapons/missiles/CrushTrigger.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/impacts/Impact.h"
#include "weapons/missiles/Boring.h"
#include "weapons/missiles/HomingDrillMissile.h"

namespace pelto {

void CrushTrigger::Describe(Fields& fields) {
    fields("hitStrength", hitStrength);
    fields("useHP", useHP);
    fields("default_hp", default_hp);
}

void CrushTrigger::OnCreate() {
    _body = PhysicsUtils::TryGetRigidbody(&Object());
    _hp = default_hp;
}

void CrushTrigger::Restart() {
    _destroyed = false;
    _hp = default_hp * Impact::Upgrades(*this).HPMultiplier;
    _current_velocity = Vec3(0);
}

void CrushTrigger::OnPhysicsStep() {
    _current_velocity = _body ? _body->Velocity() : Vec3(0);
}

void CrushTrigger::OnTriggerEnter(Collider& other) {
    CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&other.Object());
    if (_destroyed || !block || other.Object().Layer() == Consts::GroundLayerID) {
        return;
    }
    // A block already due to go is puffed at once and costs the drill nothing.
    if (block->DestroyScheduled()) {
        block->PuffImmediately();
        return;
    }
    if (!block->CanBeCrushed()) {
        return;
    }
    const float strength = hitStrength * Impact::Upgrades(*this).hitStrengthMultiplier;
    // Strength 1 against hardness 2 asks for a share of 0.5.
    _hp -= Boring::Bore(*block, Position(), _current_velocity, strength / Boring::Hardness(*block));
    // Exactly zero still drills on, and without `useHP` the total may sink below zero with no
    // effect.
    _destroyed = useHP && _hp < 0;
    if (auto* missile = _destroyed && _body ? _body->Get<HomingDrillMissile>() : nullptr) {
        missile->Explode();
    }
}

}  // namespace pelto
