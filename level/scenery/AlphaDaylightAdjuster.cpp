/*
 * On each enable, multiplies the alphas of the object's particles, image and image tween by a day
 * or night factor chosen from the current sublevel. The unscaled values are stored at first sight,
 * so repeated enabling does not compound the factor.
 */
#include "level/scenery/AlphaDaylightAdjuster.h"

#include "core/interface/ImageTweenParams.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace pelto {

void AlphaDaylightAdjuster::Describe(Fields& fields) {
    fields("day_alpha_mult", day_alpha_mult);
    fields("night_alpha_mult", night_alpha_mult);
    fields("adjust_particle_system", adjust_particle_system);
    fields("adjust_image", adjust_image);
    fields("adjust_image_tween_params", adjust_image_tween_params);
}

void AlphaDaylightAdjuster::OnEnable() {
    // Without a current sublevel the last factor stays in use, which is 1 at first.
    if (const Sublevel* sublevel = CurrentSublevel()) {
        _alpha_mult = sublevel->IsNight() ? night_alpha_mult : day_alpha_mult;
    }
    const std::vector<float*> alphas = Alphas();
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        if (i == _authored.size()) {
            // Happens only the first time. An alpha of 0.8 at factor 0.5 gives 0.4 on every
            // enable, not 0.2 on the second.
            _authored.push_back(*alphas[i]);
        }
        *alphas[i] = _authored[i] * _alpha_mult;
    }
}

// `_authored` is matched to this list by index, so the order and the set of entries must stay the
// same between enables.
std::vector<float*> AlphaDaylightAdjuster::Alphas() const {
    std::vector<float*> alphas;
    if (auto* particles = Get<ParticleSystem>(); particles && adjust_particle_system) {
        alphas = {&particles->color.min.a, &particles->color.max.a};
    }
    if (auto* image = Get<Image>(); image && adjust_image) {
        alphas.push_back(&image->color.a);
    }
    if (auto* params = Get<ImageTweenParams>(); params && adjust_image_tween_params) {
        alphas.push_back(&params->targetAlpha);
    }
    return alphas;
}

}  // namespace pelto
