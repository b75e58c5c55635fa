/*
 * Turns a request to fire into a volley. `Fire` checks with the weapon manager, `SpawnProjectile`
 * finds the selected ammunition, records the shot and launches one projectile for each place of
 * the layout, and one of them becomes the camera's target. Derived launchers set `_velocity`, and
 * `_last_rotation` if they need it, before the spawning starts. Recharging then blocks further
 * shots until `Reset` clears it.
 */
#include "weapons/launchers/Weapon.h"

#include "battle/camera/CameraController.h"
#include "battle/recordings/TimelineRecorder.h"
#include "battle/rewards/Card.h"
#include "core/Engine.h"
#include "core/events/GameEvents.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/Recycle.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoJob.h"
#include "weapons/guides/ProjectilePathDrawer.h"
#include "weapons/launchers/Volley.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float StraightenSeconds = 0.1f;

// The sum is not limited here, `Volley::Layout` does that: a prototype of 1 with an upgrade of 2
// gives 3, while 5 with 4 ends up as 7.
int VolleySize(CardType type, const Projectile& prototype) {
    const Card* card = Card::Get(type);
    return prototype.spawnCount + (card ? card->GetAmmoUpgradeParams().additionalSpawnCount : 0);
}

}  // namespace

Template Weapon::GetAmmoPrefabByType(CardType type) {
    return ResourceFactory::GetPrefab(CardTypeName(type), "Projectiles");
}

void Weapon::Reset() {
    _recharging = false;
    _aiming = false;
    _current_projectile = nullptr;
}

void Weapon::Fire(const Vec3& world_pos, bool invoke_reset) {
    if (!CanShoot()) {
        return;
    }
    // Spawning comes before the recharging flag, because `WeaponCannon::SpawnProjectile` asks
    // `CanShoot` again and would be refused if the flag were already set.
    SpawnProjectile(world_pos);
    _recharging = true;
    if (invoke_reset) {
        // A reset still pending from an earlier shot would otherwise end this recharge too soon.
        CancelCall("Reset");
        CallAfter("Reset", rechargeTime, [this] { Reset(); });
    }
}

void Weapon::SpawnProjectile(const Vec3& spawnPoint) {
    const std::optional<CardType> ammoType = SelectedAmmoType();
    const Template prefab = ammoType ? GetAmmoPrefabByType(*ammoType) : nullptr;
    const Projectile* prototype = prefab ? prefab->Get<Projectile>() : nullptr;
    if (!prototype) {
        return;
    }

    const auto layout = Volley::Layout(VolleySize(*ammoType, *prototype));
    if (TimelineRecorder* recorder = TimelineRecorder::Active()) {
        // The size recorded is that of the layout, already limited. The velocity is the shared
        // one, without any `upSpeed`; a replay adds that again from the same layout.
        recorder->RecordFire(*ammoType, spawnPoint, _velocity, static_cast<int>(layout.size()));
    }
    bool counted = false;
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const auto& [offset, upSpeed] = layout[index];
        Projectile* projectile =
            Launch(prefab, spawnPoint + offset * prototype->scatterQuotient, _velocity + Axis::Up * upSpeed);
        if (!projectile) {
            continue;
        }
        // `Launched` is called once for the whole volley, on the first projectile that was really
        // created, even if an earlier place failed.
        if (!std::exchange(counted, true)) {
            projectile->Launched();
        }
        // Of 5 places this is index 2, of 4 also index 2. If that one could not be created, the
        // camera keeps its previous target.
        if (index == layout.size() / 2) {
            Follow(*projectile);
        }
    }
    GameEvents::Dispatch<Events::ProjectileSent>();
}

bool Weapon::CanShoot() {
    return Engine::weaponManager && Engine::weaponManager->CanShoot();
}

std::optional<CardType> Weapon::SelectedAmmoType() {
    if (!Engine::Level()) {
        return std::nullopt;
    }
    const Ammo& ammo = Engine::Level()->Ammo();
    return ammo.IsEmpty() || !ammo.SelectedAmmo() ? std::nullopt : std::optional(ammo.SelectedAmmo()->type);
}

// Needs `Engine::weaponManager`, which `CanShoot` has checked on the way through `Fire`. Returns
// null when the pool gives no object.
Projectile* Weapon::Launch(const Template& prefab, const Vec3& position, const Vec3& velocity) const {
    SceneObject* object = ObjectPool::Create(prefab, Engine::weaponManager->ammo, position, _last_rotation);
    if (!object) {
        return nullptr;
    }
    if (AmmoJob* job = object->Find<AmmoJob>()) {
        job->ActivateJob();
    }

    Projectile* projectile = object->Get<Projectile>();
    if (!object->Get<Recycle>()) {
        projectile->Restart();
    }
    RigidBody& body = *object->Get<RigidBody>();
    body.SetVelocity(velocity);
    // The projectile starts with the rotation in `_last_rotation` and is turned upright in a tenth
    // of a second.
    if (projectile->rotate_to_identity) {
        Tween::RotateLocal(*object, Quat(), StraightenSeconds);
    }
    projectile->StartTrail();
    return projectile;
}

void Weapon::Follow(Projectile& projectile) {
    _current_projectile = projectile;
    if (Engine::camera) {
        Engine::camera->SetFollowTarget(&projectile);
        Engine::camera->PathDrawer()->SetTarget(&projectile);
    }
}

}  // namespace pelto
