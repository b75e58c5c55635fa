/*
 * Plays back an opponent's shots on a rig taken from an ordinary trebuchet. `Copy` has to come
 * before `Initialize`, which remembers the pose of the copied bodies. For each shot,
 * `SetProjectile` loads the sling, `StartAiming` lets the rig swing for show, and `Fire` launches
 * from the position and velocity it is given, then schedules the return to rest.
 */
#include "weapons/launchers/WeaponTrebuchetKinematic.h"

#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "level/sublevels/Sublevel.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"
#include "weapons/launchers/Volley.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float StraightenSeconds = 0.1f;
constexpr float ResetSeconds = 2;

}  // namespace

void WeaponTrebuchetKinematic::Copy(const WeaponTrebuchet& trebuchet) {
    // Both components then refer to the same bodies and objects. The remembered pose is not taken
    // over; `Initialize` records it anew.
    chain = trebuchet.chain;
    arm = trebuchet.arm;
    projectile = trebuchet.projectile;
    cargo = trebuchet.cargo;
    chainRender = trebuchet.chainRender;
    dayTorches = trebuchet.dayTorches;
    nightTorches = trebuchet.nightTorches;
    spikes = trebuchet.spikes;
}

void WeaponTrebuchetKinematic::Initialize() {
    _rig.Remember({chain, arm, projectile, cargo});
    Reset();
}

void WeaponTrebuchetKinematic::Reset() {
    _rig.Hold();
    TrebuchetRig::Puff(Position());
    // `Fire` hides the chain, so it has to be shown again here.
    chainRender->SetActive(true);
    _aiming = false;
}

void WeaponTrebuchetKinematic::UpdateLighting(const Sublevel& s) const {
    dayTorches->SetActive(!s.IsNight());
    nightTorches->SetActive(s.IsNight());
}

void WeaponTrebuchetKinematic::SetProjectile(CardType ammo_type, bool boost_mode) {
    ClearProjectiles();
    // Both values are stored before loading, because `MakeReplayCopy` reads the boost mode for the
    // projectiles on display, and `Fire` later uses both for the volley.
    _ammo_type = ammo_type;
    _boost_mode = boost_mode;
    for (Projectile* shown : TrebuchetRig::Load(Sling(), Weapon::GetAmmoPrefabByType(ammo_type))) {
        MakeReplayCopy(*shown);
    }
}

void WeaponTrebuchetKinematic::StartAiming() {
    _rig.Free();
    _aiming = true;
}

void WeaponTrebuchetKinematic::Fire(const Vec3& pos, const Vec3& velocity, int spawn_count) {
    ClearProjectiles();
    const Template prefab = Weapon::GetAmmoPrefabByType(_ammo_type);
    if (!prefab || !Engine::weaponManager) {
        return;
    }
    // The layout limits the count to 1 to 7 and supplies each projectile's own `upSpeed`, so
    // `velocity` must be the shared one without it.
    for (const auto& [offset, upSpeed] : Volley::Layout(spawn_count)) {
        if (SceneObject* shot = ObjectPool::Create(prefab, Engine::weaponManager->ammo, pos + offset, Quat())) {
            shot->Get<RigidBody>()->SetVelocity(velocity + Axis::Up * upSpeed);
            Tween::RotateLocal(*shot, Quat(), StraightenSeconds);
            // These shots share the `ammo` parent with the player's own, so each has to be marked
            // as a copy.
            MakeReplayCopy(*shot->Find<Projectile>());
        }
    }
    chainRender->SetActive(false);
    CallAfter("Reset", ResetSeconds, [this] { Reset(); });
}

SceneObject& WeaponTrebuchetKinematic::Sling() const {
    return projectile->Object();
}

// Projectiles on display and in flight both pass through here, so the boost applies to both alike.
void WeaponTrebuchetKinematic::MakeReplayCopy(Projectile& shot) const {
    shot.MakeReplayCopy();
    if (_boost_mode) {
        shot.BoostMode();
    }
}

}  // namespace pelto
