/*
 * Maps linear progress to eased progress. A table holds one "in" curve for each family, and
 * `Eased` finds it by arithmetic on the enum's value and mirrors it for the other two forms, so a
 * new family needs its three names and its curve at matching places.
 */
#include "platform/animation/Ease.h"

#include "platform/math/Math.h"

namespace pelto {
namespace {

using Curve = float (*)(float);

float InBounce(float t) {
    const float u = (1 - t) * 2.75f;
    // Each arc is a parabola whose height is the square of its half width, so it meets zero at
    // both ends. For t = 0.5, u is 1.375, the centre 1.5 and the result 0.25 - 0.015625 =
    // 0.234375.
    const float centre = u < 1 ? 0 : u < 2 ? 1.5f : u < 2.5f ? 2.25f : 2.625f;
    const float height = u < 1 ? 1 : u < 2 ? 0.25f : u < 2.5f ? 0.0625f : 0.015625f;
    return height - (u - centre) * (u - centre);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are mirrors of it.
constexpr Curve Families[] = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    InBounce,
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Punch) {
        return std::sin(t * 4 * Pi) * (1 - t) * (1 - t);
    }
    // The ends are returned exactly because not every curve hits them: elastic gives about -0.0005
    // at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) {
        return t;
    }
    // `OutCubic` is 5, so the index is 4: family 1, form 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const Curve in = Families[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace pelto
