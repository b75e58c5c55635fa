/*
 * Releases other projectiles at the second tap, at the first contact, or at both, as the fields
 * decide. A tap spawns them and ends this projectile at once; a contact may spawn them and starts
 * a countdown to LifetimeExpired. `_collided` and `_tapped` record what has happened until Restart
 * clears them. Spawn works out a place and rotation for each child, and SendOff sets it going.
 */
#include "weapons/impacts/OrbSpawnOn2ndTap.h"

#include "battle/camera/CameraController.h"
#include "castle/forces/ISpawnCallback.h"
#include "core/Engine.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Random.h"
#include "weapons/ammo/AmmoJob.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

namespace {

constexpr int ListedCount = 3;
constexpr Vec3 ScatterReach{3, 3.5f, 2};
constexpr float ScatterLead = 2;  ///< Units by which each scattered projectile starts ahead of the one before.

Vec3 RandomWithin(const Vec3& reach) {
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), Random::Range(-reach.z, reach.z)};
}

}  // namespace

void OrbSpawnOn2ndTap::Describe(Fields& fields) {
    OrbSpawn::Describe(fields);
    fields("maxLifetime", maxLifetime);
    fields("spawnMaxLifetime", spawnMaxLifetime);
    fields("tap_sound", tap_sound);
    fields("spawn", spawn);
    fields("count", count);
    fields("randomizeRotation", randomizeRotation);
    fields("rotationLimits", rotationLimits);
    fields("spawnEffect", spawnEffect);
    fields("spawnEffectLifetime", spawnEffectLifetime);
    fields("applySpawnCallback", applySpawnCallback);
    fields("deactivateOnCollision", deactivateOnCollision);
    fields("destroyOnCollision", destroyOnCollision);
    fields("spawnOnCollision", spawnOnCollision);
    fields("use_position_list", use_position_list);
    fields("scatter", scatter);
    fields("deactivation_time_on_collision", deactivation_time_on_collision);
}

void OrbSpawnOn2ndTap::Restart() {
    OrbSpawn::Restart();
    _collided = _tapped = false;
    _collision_time = 0;
}

void OrbSpawnOn2ndTap::DestroyProjectile() {
    // The base class calls this right after the first contact. With `destroyOnCollision` off the
    // projectile lives on, until a tap or LifetimeExpired removes it.
    if (destroyOnCollision) {
        OrbSpawn::DestroyProjectile();
    }
}

void OrbSpawnOn2ndTap::OnCollisionCallback(const Contact&) {
    _collided = true;
    _collision_time = Clock::Now();
    if (spawnOnCollision) {
        Spawn();
    }
    CallAfter("LifetimeExpired", maxLifetime, [this] { LifetimeExpired(); });
}

bool OrbSpawnOn2ndTap::HasBeenDeactivated() const {
    // SecondTap refuses a tap as soon as there was a contact, but this turns true only after the
    // delay. With a contact at 10 seconds and a delay of 2, it is false until 12.
    return deactivateOnCollision && _collided && Clock::Now() - _collision_time >= deactivation_time_on_collision;
}

void OrbSpawnOn2ndTap::SecondTap() {
    // The contact is tested first, so a tap refused for that reason does not set `_tapped`.
    if ((deactivateOnCollision && _collided) || std::exchange(_tapped, true)) {
        return;
    }
    AnalyticsManager::ReportProjectileHit(Get<Projectile>(), true, Vec3(0), {});
    SoundManager::PlayOneShot(tap_sound);
    Spawn();
    LifetimeExpired();
}

void OrbSpawnOn2ndTap::LifetimeExpired() {
    if (Engine::weaponManager) {
        CancelCall("LifetimeExpired");
        // Names the base version to bypass the override above, which would keep the projectile
        // when `destroyOnCollision` is off.
        OrbSpawn::DestroyProjectile();
    }
}

void OrbSpawnOn2ndTap::Spawn() {
    // Without a template or a weapon manager no child is made, yet the spawn effect below is still
    // requested.
    for (int index = 0; index < count && spawn && Engine::weaponManager; ++index) {
        const Quat rotation = SpawnRotation();
        if (SceneObject* child = EffectFactory::Create(spawn, Position() + SpawnOffset(index), rotation,
                                                       Engine::weaponManager->ammo, false, spawnMaxLifetime)) {
            SendOff(*child, index == 0);
        }
    }
    EffectFactory::Create(spawnEffect, Position(), false, spawnEffectLifetime);
}

Quat OrbSpawnOn2ndTap::SpawnRotation() const {
    // Halving turns the whole range into a reach to either side: a limit of 90 gives angles from
    // -45 to 45.
    return randomizeRotation ? FromEuler(RandomWithin(rotationLimits / 2.0f)) : Quat();
}

Vec3 OrbSpawnOn2ndTap::SpawnOffset(int index) const {
    const auto place = static_cast<float>(index);
    if (use_position_list && count == ListedCount) {
        // With a scatter of 5 the three offsets are (0, -5, 0), (-1, 0, 0) and (-2, 5, 0).
        return {-place, (place - 1) * scatter, 0};
    }
    // The first child starts exactly at the projectile. The third is moved 4 units along
    // Axis::Right, on top of its random offset.
    return index == 0 ? Vec3(0) : RandomWithin(ScatterReach) + Axis::Right * (ScatterLead * place);
}

void OrbSpawnOn2ndTap::SendOff(SceneObject& child, bool followed) {
    // Each component is optional, so a child that lacks one just skips that step.
    if (auto* job = child.Get<AmmoJob>()) {
        job->ActivateJob();
    }
    if (auto* projectile = child.Get<Projectile>()) {
        projectile->StartTrail();
        // Only the first child is passed in as followed, which leaves the camera with a single
        // target.
        if (followed && Engine::camera) {
            Engine::camera->SetFollowTarget(projectile);
        }
    }
    if (auto* callback = applySpawnCallback ? child.Get<ISpawnCallback>() : nullptr) {
        callback->Spawned(Object());
    }
}

}  // namespace pelto
