/*
 * Sets one flag on each particle system found, and does nothing when there are none.
 */
#include "weapons/effects/ParticleSystemUtils.h"

#include "platform/render/ParticleSystem.h"

namespace pelto {

void ParticleSystemUtils::EnableEmission(const SceneObject& object, bool enabled) {
    for (ParticleSystem* system : object.FindAll<ParticleSystem>()) {
        system->emitting = enabled;
    }
}

}  // namespace pelto
