/*
 * Starts a countdown at the first contact and tells the UI to show it. The countdown and the
 * second tap both end in Explode, which cancels the pending call so that a tap leaves no second
 * blast behind.
 */
#include "weapons/impacts/OrbSpawnDelayedExplosion.h"

#include "core/events/GameEvents.h"
#include "weapons/impacts/Impact.h"

namespace pelto {

void OrbSpawnDelayedExplosion::Describe(Fields& fields) {
    OrbSpawn::Describe(fields);
    fields("radius", radius);
    fields("force", force);
    fields("damage", damage);
    fields("maxLifetime", maxLifetime);
    fields("explosionEffect", explosionEffect);
}

void OrbSpawnDelayedExplosion::OnCollisionCallback(const Contact&) {
    GameEvents::Dispatch<Events::UIEvent>(UIEvent{UIEvent::EventCode::StartBombTimer, maxLifetime});
    CallAfter("Explode", maxLifetime, [this] { Explode(); });
}

void OrbSpawnDelayedExplosion::Explode() {
    CancelCall("Explode");
    Impact::Detonate(*this, {radius, damage, force}, explosionEffect, effect_lifetime);
    // The object has already been given up by Detonate, so this uses none of its fields.
    GameEvents::Dispatch<Events::UIEvent>(UIEvent{UIEvent::EventCode::StopBombTimer});
}

}  // namespace pelto
