/*
 * Limits a particle system's emission rate by the quality setting and, if asked, replaces its
 * bursts with one sized by the burning volume. `UpdateParams` changes the system in place.
 */
#include "weapons/effects/ParticleSystemParams.h"

#include <array>

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/render/ParticleSystem.h"

namespace pelto {
namespace {

// Levels 0 to 2 give a quarter, a half and three quarters. Any other level gives the full amount.
float QualityShare() {
    constexpr std::array Shares = {0.25f, 0.5f, 0.75f};
    const int level = Engine::GameState().ui.quality_level;
    return level >= 0 && level < std::ssize(Shares) ? Shares[level] : 1;
}

}  // namespace

void ParticleSystemParams::Describe(Fields& fields) {
    fields("volumeToRate", volumeToRate);
    fields("maxEmissionRate", maxEmissionRate);
    fields("emissionSizeMultiplier", emissionSizeMultiplier);
    fields("burst", burst);
    fields("burstTarget", burstTarget);
    fields("burstMinMax", burstMinMax);
    fields("startSize", startSize);
    fields("startSizeMax", startSizeMax);
    fields("volume", volume);
}

void ParticleSystemParams::UpdateParams() {
    ParticleSystem* system = Get<ParticleSystem>();
    if (!system) {
        return;
    }
    // The rate is only ever lowered, so a better quality setting does not raise it again by
    // itself.
    system->rate = std::min(system->rate, QualityShare() * static_cast<float>(maxEmissionRate));
    system->shapeScale *= emissionSizeMultiplier;
    if (burst) {
        system->bursts = {
            {0, {BurstCount(burstTarget.min, burstMinMax.min), BurstCount(burstTarget.max, burstMinMax.max)}}};
    }
}

// With a target of 10, a rate of 4 and a maximum of 50, a volume of 5 wants 200 and gets 50, which
// the lowest quality cuts to 12. A volume of 0.1 wants 4 and is raised to 10. The quality share
// comes last, so the result can fall below the target.
float ParticleSystemParams::BurstCount(float target, float most) const {
    const float wanted = target * volume * volumeToRate;
    return std::trunc(QualityShare() * (wanted < target ? target : std::min(wanted, most)));
}

}  // namespace pelto
