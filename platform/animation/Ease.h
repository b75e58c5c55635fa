#pragma once

#include <string_view>

namespace pelto {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InCirc,
    OutCirc,
    InOutCirc,
    /// Swings about the start, fading, and ends where it began.
    Punch,
};

constexpr std::string_view EnumNames(Ease) {
    return "Linear InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InSine OutSine InOutSine InExpo OutExpo "
           "InOutExpo "
           "InBack OutBack InOutBack InBounce OutBounce InOutBounce InElastic OutElastic InOutElastic InCirc OutCirc "
           "InOutCirc Punch";
}

/// The curve's value at `t` from 0 to 1. Some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace pelto
