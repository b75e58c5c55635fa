/*
 * Carries out the common steps of a projectile's impact, from finding the point of contact to
 * blast, fire and effect. The functions keep no state of their own: they read the upgrades from
 * the projectile, and record progress in its worked flag and in Engine. Detonate chains several of
 * them into a complete explosion.
 */
#include "weapons/impacts/Impact.h"

#include "castle/elements/FireDecorator.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

namespace Impact {

// BlocksAround and Explode apply these multipliers themselves, so callers pass plain values;
// scaling beforehand would count the upgrade twice.
DataProjectileUpgradeParams Upgrades(const Component& shot) {
    const auto* projectile = shot.Object().FindAbove<Projectile>();
    return projectile ? projectile->UpgradeParams() : DataProjectileUpgradeParams();
}

Vec3 FirstPoint(const Component& shot, const Contact& contact) {
    // A contact may carry no points, and front() on an empty list is undefined, so the shot's own
    // position stands in.
    return contact.points.empty() ? shot.Position() : contact.points.front().point;
}

void SetAsWorked(const Component& shot) {
    if (auto* projectile = shot.Get<Projectile>()) {
        projectile->SetHasWorked(true);
    }
}

void NoteFirstContact(const Component& shot) {
    Engine::shotsBeenMade = true;
    if (auto* projectile = shot.Get<Projectile>(); projectile && !projectile->worksAfterCollision) {
        projectile->SetHasWorked(true);
    }
}

void Show(const Template& effect, const Vec3& point, float seconds) {
    SceneObject* shots = Engine::weaponManager ? Engine::weaponManager->ammo.Get() : nullptr;
    EffectFactory::Create(effect, point, Quat(), shots, false, seconds);
}

std::vector<CastleBlock*> BlocksAround(const Component& shot, const Vec3& center, float radius) {
    std::vector<CastleBlock*> blocks;
    const float reach = radius * Upgrades(shot).radiusMultiplier;
    for (const Collider* collider : Physics::OverlapSphere(center, reach, PhysicsUtils::CastleAndChunks())) {
        CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&collider->Object());
        // Blocks whose collider has no attached body are left out. Nothing removes duplicates, so
        // a block reached through two colliders is listed twice.
        if (block && collider->AttachedBody()) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

void SetFireAround(const Component& shot, const Contact& contact, float radius) {
    for (CastleBlock* block : BlocksAround(shot, FirstPoint(shot, contact), radius)) {
        FireDecorator::SetOnFire(block);
    }
    // This works from the contact itself, so it does not depend on the radius search above.
    FireDecorator::SetContactsOnFire(contact);
}

void Explode(const Component& shot, const Vec3& center, const Blast& blast, LayerMask layers) {
    const DataProjectileUpgradeParams upgrades = Upgrades(shot);
    // A radius of 3 with a multiplier of 1.5 reaches 4.5. The last argument is false for a blast
    // without damage, such as a shockwave.
    PhysicsUtils::EmulateExplosion(
        center, blast.radius * upgrades.radiusMultiplier, blast.damage * upgrades.explosionDamageMultiplier,
        blast.force * upgrades.explosionForceMultiplier, layers, shot.Get<RigidBody>(), blast.damage > 0);
}

void Detonate(const Component& shot, const Blast& blast, const Template& effect, float effectSeconds) {
    Engine::ShakeCamera(1);
    SetAsWorked(shot);
    Explode(shot, shot.Position(), blast,
            LayerMask::Of({Consts::CastleLayerID, Consts::ChunkLayerId, Consts::GroundLayerID}));
    Show(effect, shot.Position(), effectSeconds);
    // Destruction comes last because the steps above still read the shot's position and
    // components.
    EffectFactory::Destroy(&shot.Object());
}

}  // namespace Impact

}  // namespace pelto
