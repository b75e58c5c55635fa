/*
 * Attaches a pooled trail to its object and later hands it over to fade alone. `_trail` is set
 * only while the trail is attached, so starting twice reuses it and disengaging twice does
 * nothing.
 */
#include "weapons/projectiles/ParticleTrail.h"

#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/ParticleSystemUtils.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr float LingerSeconds = 5;

}  // namespace

void ParticleTrail::StartTrail(const Template& prefab) {
    if (!_trail) {
        _trail = ObjectPool::Create(prefab ? prefab : trailPrefab);
        if (!_trail) {
            return;
        }
        _trail->SetLocalScale(1);
    }
    _trail->SetParent(&Object());
    _trail->SetLocalPosition(Vec3(0));
    ParticleSystemUtils::EnableEmission(*_trail, true);
}

void ParticleTrail::DisengageTrail() {
    SceneObject* trail = std::exchange(_trail, nullptr);
    if (!trail) {
        return;
    }
    trail->SetParent(Engine::weaponManager ? Engine::weaponManager->ammo.Get() : nullptr);
    // Cancels the projectile's scale: at a scale of 2 the trail gets 0.5.
    trail->SetLocalScale(Vec3(1) / Object().LocalScale());
    ParticleSystemUtils::EnableEmission(*trail, false);
    // Emission has stopped, and the delay gives the particles already out time to die away.
    EffectFactory::ScheduleDestroy(trail, LingerSeconds);
}

}  // namespace pelto
