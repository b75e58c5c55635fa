/*
 * Runs the sequence of a first contact: note it, let the derived class act, get rid of the
 * projectile, show the effect. Further contacts are ignored until Restart clears `_spawned`.
 */
#include "weapons/impacts/OrbSpawn.h"

#include "core/reporting/AnalyticsManager.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/impacts/Impact.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

void OrbSpawn::Describe(Fields& fields) {
    fields("effect_lifetime", effect_lifetime);
    fields("destroy_delay", destroy_delay);
    fields("effect", effect);
    fields("kinematic", kinematic);
}

void OrbSpawn::OnContact(const Contact& contact) {
    // `kinematic` is tested first, so a contact ignored for that reason does not use up the single
    // activation.
    if (kinematic || std::exchange(_spawned, true)) {
        return;
    }
    Impact::NoteFirstContact(*this);
    if (const auto* projectile = Get<Projectile>(); projectile && projectile->noDamage) {
        AnalyticsManager::ReportProjectileHit(projectile, false, Vec3(0), {});
    }
    // Taken before the callback and the destruction, so the effect's place does not depend on what
    // they do to the object.
    const Vec3 point = Impact::FirstPoint(*this, contact);
    OnCollisionCallback(contact);
    DestroyProjectile();
    Impact::Show(effect, point, effect_lifetime);
}

void OrbSpawn::DestroyProjectile() {
    EffectFactory::ScheduleDestroy(&Object(), destroy_delay);
}

}  // namespace pelto
