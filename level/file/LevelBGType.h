#pragma once

#include <string_view>

namespace pelto {

/// The landscapes, each by day and then by night. A name is also that of its template in "BG".
enum class LevelBGType {
    BlueSkyBG,
    BlueSkyNightBG,
    DesertBG,
    DesertNightBG,
    SnowBG,
    SnowNightBG,
    VolcanoBG,
    VolcanoNightBG,
    BogBG,
    BogNightBG,
    MountainBG,
    MountainNightBG,
    IslandsBG,
    IslandsNightBG,
};

constexpr std::string_view EnumNames(LevelBGType) {
    return "BlueSkyBG BlueSkyNightBG DesertBG DesertNightBG SnowBG SnowNightBG VolcanoBG VolcanoNightBG BogBG "
           "BogNightBG "
           "MountainBG MountainNightBG IslandsBG IslandsNightBG";
}

/// Whether lamps burn in it. `Sublevel::IsNight`, which picks effects, knows fewer nights than this.
constexpr bool IsAfterDark(LevelBGType bg) {
    return static_cast<int>(bg) % 2 == 1;
}

}  // namespace pelto
