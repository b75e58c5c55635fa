/*
 * Looks up how the projectiles of a volley are spread, from a fixed table with one row for each
 * size. The places differ in height and depth but not in x, and lower ones get less upward speed
 * than higher ones.
 */
#include "weapons/launchers/Volley.h"

#include <array>
#include <vector>

namespace pelto {

std::span<const Volley::Place> Volley::Layout(int size) {
    constexpr float Gap = 1.5f;
    constexpr float Lift = 2.5f;
    constexpr Place Middle{{0, 0, 0}, 0};
    constexpr Place Far{{0, 0, Gap}, 0};
    constexpr Place Near{{0, 0, -Gap}, 0};
    constexpr Place Low{{0, -Gap, 0}, -Lift};
    constexpr Place LowFar{{0, -Gap, Gap}, -Lift};
    constexpr Place LowNear{{0, -Gap, -Gap}, -Lift};
    constexpr Place High{{0, Gap, 0}, Lift};
    constexpr Place HighFar{{0, Gap, Gap}, Lift};
    constexpr Place HighNear{{0, Gap, -Gap}, Lift};

    // Order within a row matters: `Weapon` lets the camera follow index size / 2, which is
    // `Middle` for 1, 3, 5 and 7.
    static const std::array<std::vector<Place>, MaxSize> layouts = {{
        {Middle},
        {{Low.offset, -Lift / 2}, {High.offset, Lift / 2}},
        {Low, Middle, High},
        {Low, Far, Near, High},
        {Low, Far, Middle, Near, High},
        {Low, Far, Middle, Near, HighFar, HighNear},
        {LowFar, LowNear, Far, Middle, Near, HighFar, HighNear},
    }};
    // A size of 0 gives the row for one projectile, and 9 the row for seven.
    return layouts[std::clamp(size, 1, MaxSize) - 1];
}

}  // namespace pelto
