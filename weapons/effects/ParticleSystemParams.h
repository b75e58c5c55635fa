#pragma once

#include "core/utils/MinMax.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Fits the particle system beside it to the quality setting and to the volume that burns.
class ParticleSystemParams final : public Component {
public:
    float volumeToRate = 4;          ///< Particles a second for each cubic unit.
    int maxEmissionRate = 1;         ///< Particles a second at the best quality.
    Vec3 emissionSizeMultiplier{1};  ///< Scales the emitter's shape, again at every fit.
    bool burst = false;              ///< Replaces the system's bursts with one that suits the volume.
    MinMax burstTarget;              ///< Particles in that burst for each unit of rate, and the fewest.
    MinMax burstMinMax;              ///< The most.
    float startSize = 1.5f;
    float startSizeMax = 2.5f;
    float volume = 0;  ///< Cubic units.

    void Describe(Fields& fields) override;

    /// Set `volume` and the system's rate first.
    void UpdateParams();

private:
    float BurstCount(float target, float most) const;
};

}  // namespace pelto
