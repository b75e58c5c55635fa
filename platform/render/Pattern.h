#pragma once

#include <string_view>

#include "platform/data/EnumNames.h"

namespace pelto {

/// A painted surface texture. It shades whatever colour lies under it and is sized in world units. A part of a mesh
/// that leaves its pattern `Unset` takes the material's.
enum class Pattern {
    None,
    Wood,
    Plank,
    Stone,
    Metal,
    Tiles,
    Glass,
    Straw,
    Grass,
    Sand,
    Snow,
    Soil,
    Rock,
    Cloth,
    Unset
};
constexpr std::string_view EnumNames(Pattern) {
    return "none wood plank stone metal tiles glass straw grass sand snow soil rock cloth";
}

template <>
inline constexpr bool EnumEndsInMarker<Pattern> = true;

inline constexpr int PatternCount = static_cast<int>(Pattern::Unset);

}  // namespace pelto
