#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Pattern.h"

namespace pelto {

/// How a pattern's square tile is laid on a face.
struct PatternLayout {
    float tileSize = 4;  ///< World units.
    float columns = 0;   ///< Cells across the tile. A face gets a whole number of them; 0 lets the pattern run freely.
    float rows = 0;
    bool grain = false;  ///< Turns to follow the longest side, and darkens towards its ends.
};

inline constexpr int PatternTexels = 256;

PatternLayout LayoutOf(Pattern pattern);

/// Paints one seamless RGBA tile: half grey leaves a colour as it is, and alpha adds a white glint. Relief is painted
/// in, lit from the upper left, so that the shader has only to multiply.
std::vector<std::uint8_t> BakePattern(Pattern pattern);

}  // namespace pelto
