#pragma once

#include <span>

#include "platform/math/Math.h"

/// How the projectiles of one shot are spread.
namespace pelto::Volley {

inline constexpr int MaxSize = 7;

struct Place {
    Vec3 offset;        ///< From the point of release, before the ammunition's `scatterQuotient`.
    float upSpeed = 0;  ///< Units a second added to the launch velocity.
};

/// One place for each projectile; `size` is limited to 1 to `MaxSize`. The camera follows the middle one.
std::span<const Place> Layout(int size);

}  // namespace pelto::Volley
