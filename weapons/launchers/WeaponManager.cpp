/*
 * Keeps the battle's single launcher and passes taps and reloads on to it, provided that its
 * object is active. `CanShoot` is the common check that launchers call back into before they fire.
 * Shots, a replay's included, live under `ammo`, so the methods that look for shots search there.
 */
#include "weapons/launchers/WeaponManager.h"

#include "core/Engine.h"
#include "core/events/GameEvents.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/base/Resettable.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoJob.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/projectiles/INeedSecondTap.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

struct LastWeapon {
    std::string type;
};
// Kept outside the component, so the type can be read without a manager at hand.
Resettable<LastWeapon> lastWeapon;

}  // namespace

const std::string& WeaponManager::LastWeaponType() {
    return lastWeapon->type;
}

void WeaponManager::Initialize() {
    SetWeapon("Trebuchet");
}

void WeaponManager::SetWeapon(std::string_view type) {
    const Sublevel* sublevel = CurrentSublevel();
    // Asking for the launcher already in place changes nothing. Without a sublevel there is no
    // position to put one at.
    if (!sublevel || (_currentWeapon && _currentWeapon->type == type)) {
        return;
    }
    if (_currentWeapon) {
        ObjectPool::Destroy(&_currentWeapon->Object());
    }

    const Template prefab = ResourceFactory::GetPrefab(type, "Weapons");
    const SceneObject* launcher = ObjectPool::Create(prefab, &Object(), sublevel->WeaponPosition(), Quat());
    // If creation fails there is no current weapon, `CanShoot` answers false and `LastWeaponType`
    // keeps the earlier name.
    _currentWeapon = launcher ? launcher->Get<Weapon>() : nullptr;
    if (_currentWeapon) {
        _currentWeapon->Initialize();
        lastWeapon->type = _currentWeapon->type;
    }
}

bool WeaponManager::CannonDebug() const {
    return _currentWeapon && _currentWeapon->type == "Cannon";
}

bool WeaponManager::CanShoot() const {
    if (shootingLocked || !_currentWeapon || _currentWeapon->IsRecharging() || Engine::levelBuildUpActive) {
        return false;
    }
    return Engine::Level() && !Engine::Level()->Ammo().IsEmpty();
}

bool WeaponManager::HasAmmoJobs() const {
    return AmmoJob::ActiveCount() > 0 || Projectile::NotCollidedExists();
}

void WeaponManager::Fire(const Vec3& world_pos) {
    if (Weapon* weapon = ActiveWeapon()) {
        // This happens for each tap that reaches an active launcher, before the launcher decides
        // what to do with it. For the trebuchet that includes the tap that releases the shot.
        Engine::shotsBeenMade = true;
        GameEvents::Dispatch<Events::AimingStarted>();
        weapon->Fire(world_pos, true);
    }
}

std::vector<INeedSecondTap*> WeaponManager::ShotsTakingSecondTap() const {
    // Whatever implements `INeedSecondTap` must be a `Component` too, since the filter below uses
    // the result of the cast directly.
    std::vector<INeedSecondTap*> shots = ammo->FindAll<INeedSecondTap>();
    // Those of a replay are switched off.
    std::erase_if(shots, [](INeedSecondTap* shot) { return !dynamic_cast<Component*>(shot)->IsEnabled(); });
    return shots;
}

void WeaponManager::SecondTap() {
    // The list is complete before the first shot is tapped, so whatever a shot spawns in response
    // is not tapped in the same round.
    for (INeedSecondTap* shot : ShotsTakingSecondTap()) {
        shot->SecondTap();
    }
}

void WeaponManager::UpdateProjectile() {
    if (Weapon* weapon = ActiveWeapon()) {
        weapon->UpdateProjectile();
    }
}

void WeaponManager::CleanProjectiles() {
    // Replayed shots share this parent and are removed as well.
    for (const Projectile* projectile : ammo->FindAll<Projectile>()) {
        EffectFactory::Destroy(&projectile->Object());
    }
}

// An inactive launcher gets no taps or reloads, yet it remains the current one, and `CanShoot`
// does not look at whether it is active.
Weapon* WeaponManager::ActiveWeapon() const {
    return _currentWeapon && _currentWeapon->Object().IsActive() ? _currentWeapon.Get() : nullptr;
}

}  // namespace pelto
