/*
 * Lights a fire at each contact unless `kinematic`, and shows the effect every time. Here
 * `_spawned` only keeps the destruction from being scheduled more than once.
 */
#include "weapons/impacts/OrbSpawnInferno.h"

#include "core/Engine.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

void OrbSpawnInferno::OnContact(const Contact& contact) {
    Engine::shotsBeenMade = true;
    if (!kinematic) {
        OnCollisionCallback(contact);
    }
    EffectFactory::Create(effect, Impact::FirstPoint(*this, contact), false, effect_lifetime);
    if (!std::exchange(_spawned, true)) {
        DestroyProjectile();
    }
}

}  // namespace pelto
