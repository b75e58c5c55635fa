/*
 * Swaps the shot for an effect at its first contact. The object is hidden at once but destroyed
 * only half a second later, and `_spawned` blocks further contacts until Restart.
 */
#include "weapons/impacts/OrbSpawnEffect.h"

#include "core/Engine.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/impacts/Impact.h"

namespace pelto {

namespace {

constexpr float ReturnSeconds = 0.5f;

}  // namespace

void OrbSpawnEffect::OnContact(const Contact& contact) {
    if (std::exchange(_spawned, true)) {
        return;
    }
    Engine::shotsBeenMade = true;
    Impact::SetAsWorked(*this);
    Impact::Show(effect, Impact::FirstPoint(*this, contact), lifetime);
    Object().SetActive(false);
    EffectFactory::ScheduleDestroy(&Object(), ReturnSeconds);
}

}  // namespace pelto
