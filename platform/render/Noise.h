#pragma once

#include <cmath>
#include <cstdint>

namespace pelto {

/// A number in [0, 1) that depends on its arguments alone.
inline float HashNoise(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 0x8da6b343U + static_cast<std::uint32_t>(y) * 0xd8163841U +
                static_cast<std::uint32_t>(seed) * 0xcb1ab31fU + 0x9e3779b9U;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / static_cast<float>(1 << 24);
}

/// Smooth noise in [-1, 1] with the given number of bumps across the unit square, with which it tiles.
inline float TilingNoise(float u, float v, int columns, int rows, int seed) {
    const float x = (u - std::floor(u)) * static_cast<float>(columns);
    const float y = (v - std::floor(v)) * static_cast<float>(rows);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto at = [&](int dx, int dy) { return HashNoise((column + dx) % columns, (row + dy) % rows, seed); };
    const auto blend = [](float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); };
    const float across = x - static_cast<float>(column);
    const float up = y - static_cast<float>(row);
    return blend(blend(at(0, 0), at(1, 0), across), blend(at(0, 1), at(1, 1), across), up) * 2 - 1;
}

}  // namespace pelto
