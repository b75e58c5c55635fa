/*
 * Explodes at once on the first contact, with no timer and no tap. `_spawned` turns away later
 * contacts until the object is recycled.
 */
#include "weapons/impacts/OrbSpawnDelayedExplosionNoSecondTap.h"

#include "core/sound/SoundManager.h"
#include "weapons/impacts/Impact.h"

namespace pelto {

void OrbSpawnDelayedExplosionNoSecondTap::Describe(Fields& fields) {
    fields("radius", radius);
    fields("force", force);
    fields("damage", damage);
    fields("explosionEffect", explosionEffect);
    fields("effect_lifetime", effect_lifetime);
    fields("effect", effect);
    fields("kinematic", kinematic);
}

void OrbSpawnDelayedExplosionNoSecondTap::OnContact(const Contact& contact) {
    if (kinematic || std::exchange(_spawned, true)) {
        return;
    }
    Impact::NoteFirstContact(*this);
    // Two effects appear: this one at the point of contact, and `explosionEffect` at the shot's
    // own position from Detonate. Explode has to follow, since it destroys the shot.
    Impact::Show(effect, Impact::FirstPoint(*this, contact), effect_lifetime);
    Explode();
}

void OrbSpawnDelayedExplosionNoSecondTap::Explode() {
    SoundManager::PlaySound(SoundManager::LevelSoundList().projectile_impact_bomb);
    Impact::Detonate(*this, {radius, damage, force}, explosionEffect, effect_lifetime);
}

}  // namespace pelto
