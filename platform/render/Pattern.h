#pragma once

#include <array>
#include <string_view>

namespace pelto {

/// A painted surface texture. It shades whatever colour lies under it and is sized in world units.
enum class Pattern { None, Wood, Plank, Stone, Metal, Tiles, Glass, Straw, Grass, Sand, Snow, Soil, Rock, Cloth };

/// The patterns as content spells them, in the order of the enumeration.
inline constexpr std::array<std::string_view, 14> PatternNames = {"none",  "wood",  "plank", "stone", "metal",
                                                                  "tiles", "glass", "straw", "grass", "sand",
                                                                  "snow",  "soil",  "rock",  "cloth"};

}  // namespace pelto
