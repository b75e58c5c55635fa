/*
 * Waits for a first touch, then pushes the missile along +x until it explodes. Either a contact or
 * a block in the trigger reaches `StartMotor`, which fixes the heading, joins the shared drill
 * sound and sets the timer for `Explode`. From then on the physics step holds the heading and
 * adjusts the thrust. `Explode` and the recycling hooks both leave the shared sound through
 * `TurnOffSound`.
 */
#include "weapons/missiles/HomingDrillMissile.h"

#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/impacts/Impact.h"
#include "weapons/projectiles/ParticleTrail.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

namespace {

constexpr float FreeStep = 1;  ///< Units. After a shorter physics step it counts as held back.
constexpr float ThrustGrowth = 1.1f;
constexpr float EffectSeconds = 5;
constexpr float BlastShake = 0.1f;

// Counts the missiles that have the drill sound on; the sound stops when the last of them leaves.
struct Drilling {
    int drill_count = 0;
};
Resettable<Drilling> drilling;

}  // namespace

void HomingDrillMissile::Describe(Fields& fields) {
    fields("friction", friction);
    fields("acceleration", acceleration);
    fields("max_acceleration", max_acceleration);
    fields("rotation_speed", rotation_speed);
    fields("rotation_target", rotation_target);
    fields("explosion_radius", explosion_radius);
    fields("explosion_force", explosion_force);
    fields("epicenter_damage", epicenter_damage);
    fields("explosion_effect", explosion_effect);
}

void HomingDrillMissile::Restart() {
    _activated = _exploded = false;
    _prev_pos = Vec3(0);
}

void HomingDrillMissile::OnTriggerEnter(Collider& other) {
    // The teeth can grind a block away before the contact with it is reported.
    if (PhysicsUtils::TryGetCastleBlock(&other.Object())) {
        StartMotor();
    }
}

void HomingDrillMissile::StartMotor() {
    // Later contacts find `_activated` set and return, so the thrust, the timer and the sound
    // count are set up once per flight.
    if (_exploded || std::exchange(_activated, true)) {
        return;
    }
    _thrust = acceleration;
    _drill_rotation = Rotation();
    _drill_sound_on = true;
    ++drilling->drill_count;
    SoundManager::PlayDrill(true);

    if (auto* projectile = Get<Projectile>()) {
        // With this flag set, `Projectile::OnContact` skips its own first-collision handling, and
        // the timer below ends the flight instead.
        projectile->SetHasCollided(true);
        projectile->EnableSphereCollider(true);
        projectile->StartTrail();
        Tween::After(*this, projectile->lifetime, [this] { Explode(); });
        AnalyticsManager::ReportProjectileHit(projectile, false, Vec3(0), {});
    }
}

void HomingDrillMissile::OnPhysicsStep() {
    if (_exploded) {
        return;
    }
    if (rotation_target) {
        rotation_target->Rotate(Axis::Up * (rotation_speed * Clock::PhysicsStep()));
    }
    RigidBody* body = Get<RigidBody>();
    if (!_activated || !body || body->IsKinematic()) {
        return;
    }
    // Undoes whatever turn the collisions gave it since the last step.
    Object().SetRotation(_drill_rotation);
    const bool heldBack = Distance(Position(), std::exchange(_prev_pos, Position())) < FreeStep;
    // The thrust grows by a tenth for each held-back step: 80, 88, 96.8 and so on, reaching the
    // cap of 500 at the twentieth. A free step leaves it as it is, and it never shrinks during a
    // flight.
    _thrust = std::min(_thrust * (heldBack ? ThrustGrowth : 1), max_acceleration);
    body->SetVelocity(body->Velocity() * friction + Axis::Right * (_thrust * Clock::PhysicsStep()));
}

void HomingDrillMissile::Explode() {
    const RigidBody* body = Get<RigidBody>();
    // The exchange comes last, so that a call that fails the first two checks does not mark the
    // missile as exploded.
    if (!Engine::weaponManager || !body || std::exchange(_exploded, true)) {
        return;
    }
    if (auto* trail = Get<ParticleTrail>()) {
        // The trail must be let go before the missile is destroyed, so that it can stay behind and
        // fade.
        trail->DisengageTrail();
    }
    Impact::SetAsWorked(*this);
    TurnOffSound();
    SoundManager::PlaySound(SoundManager::LevelSoundList().projectile_impact_bomb);

    const Vec3 center = body->WorldCenterOfMass();
    EffectFactory::Create(explosion_effect, center, Quat(), Object().Parent(), false, EffectSeconds);
    Engine::ShakeCamera(BlastShake);
    Impact::Explode(*this, center, {explosion_radius, epicenter_damage, explosion_force},
                    PhysicsUtils::CastleAndChunks());
    EffectFactory::Destroy(&Object());
}

void HomingDrillMissile::TurnOffSound() {
    // Explosion, shutdown and destruction can each call this for one missile; the flag makes it
    // leave the count only once.
    if (std::exchange(_drill_sound_on, false) && --drilling->drill_count <= 0) {
        SoundManager::PlayDrill(false);
    }
}

}  // namespace pelto
