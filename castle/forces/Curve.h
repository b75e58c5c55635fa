#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace pelto {

/// Keys of (time, value) in order of time.
using Curve = std::vector<Vec2>;

/// Eases from each key to the next, and stays level beyond the ends.
inline float Evaluate(const Curve& curve, float time) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (time < curve[i].x) {
            const float t = InverseLerp(curve[i - 1].x, curve[i].x, time);
            return Lerp(curve[i - 1].y, curve[i].y, glm::smoothstep(0.0f, 1.0f, t));
        }
    }
    return curve.empty() ? 0 : curve.back().y;
}

}  // namespace pelto
