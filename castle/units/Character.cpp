/*
 * Turns a defender's destruction into an event, a puff and a tombstone that is itself a castle
 * block. DestroyBlock runs the base destruction first and then CreateRip, which still reads the
 * body, scale and position of the destroyed defender.
 */
#include "castle/units/Character.h"

#include "core/events/GameEvents.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr MinMax TombstoneSeconds{6, 8};
constexpr float TombstoneCrumbleForce = 4;
constexpr float Untimed = -1;

}  // namespace

void Character::Init(bool skipSettleStep) {
    CastleBlock::Init(skipSettleStep);
    SetVolumeAndMass();
}

void Character::DestroyBlock() {
    // The flag is set before the event goes out, so a listener that calls back in here cannot
    // raise it twice.
    if (HasBeenDestroyed() || std::exchange(_killed, true)) {
        return;
    }
    if (!kinematic) {
        GameEvents::Dispatch<Events::UnitKilled>();
    }
    CastleBlock::DestroyBlock();
    CreateRip();
}

void Character::CreateRip() {
    EffectFactory::Create("Puff3", Center(), true, Untimed);
    // A kinematic defender, or one with no body, leaves only the puff.
    if (kinematic || !Body()) {
        return;
    }
    const Vec3 centerOfMass = Body()->WorldCenterOfMass();
    if (auto* collider = Get<Collider>()) {
        // Otherwise the tombstone, which appears one unit above his position, could collide with
        // him.
        collider->SetEnabled(false);
    }
    SceneObject* rip = EffectFactory::Create("Rip", Position() + Axis::Up, false, Untimed);
    CastleBlock* tombstone = rip ? rip->Get<CastleBlock>() : nullptr;
    if (!tombstone) {
        return;
    }
    tombstone->CountAsChunk();
    rip->Get<RigidBody>()->SetConstraints(Body()->Constraints());
    // Scales multiply: a tombstone of 1 for a defender of 1.5 comes out at 1.5.
    rip->SetLocalScale(rip->LocalScale() * Object().LocalScale());
    tombstone->Init(false);
    tombstone->CrushWithForce(Random::Range(TombstoneSeconds.min, TombstoneSeconds.max), TombstoneCrumbleForce,
                              centerOfMass);
    tombstone->lastContactInfo.dontThrowAtCamera = true;
}

}  // namespace pelto
