/*
 * Gives a flying chip a random sprite for its block's material and restores its opacity for reuse.
 */
#include "weapons/effects/ScoreParticle.h"

#include "core/Engine.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace pelto {
namespace {

constexpr float NightDimming = 0.5f;

}  // namespace

void ScoreParticle::Describe(Fields& fields) {
    fields("woodSprites", woodSprites);
    fields("stoneSprites", stoneSprites);
    fields("metalSprites", metalSprites);
    fields("glassSprites", glassSprites);
    fields("r", r);
}

// The alpha is read once, before any fade, as the base for later resets. `r` must be set by then.
void ScoreParticle::OnCreate() {
    _default_alpha = r->Alpha();
}

void ScoreParticle::InitWithRandomSprite(BlockMaterial material) {
    const Sprites& sprites = material == BlockMaterial::Stone   ? stoneSprites
                             : material == BlockMaterial::Metal ? metalSprites
                             : material == BlockMaterial::Glass ? glassSprites
                                                                : woodSprites;
    // With no sprites for the material, the current one stays.
    if (!sprites.empty()) {
        r->sprite = CosmeticRandom::Pick(sprites);
    }
}

// It starts from the stored alpha, not the current one, so repeated calls at night do not dim
// further: 0.8 gives 0.4 each time.
void ScoreParticle::ResetAlpha() {
    r->SetAlpha(_default_alpha * (Engine::IsNight() ? NightDimming : 1));
}

}  // namespace pelto
