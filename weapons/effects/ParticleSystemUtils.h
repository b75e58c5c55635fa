#pragma once

namespace pelto {

class SceneObject;

namespace ParticleSystemUtils {

/// Switches the emission of every particle system on the object and its active descendants. Live particles play out.
void EnableEmission(const SceneObject& object, bool enabled);

}  // namespace ParticleSystemUtils
}  // namespace pelto
