#pragma once

#include <string_view>

namespace pelto {

/// What a block is made of. Level files store the number.
enum class BlockMaterial { Wood, Stone, Metal, Glass, Bomb, Flesh };

constexpr std::string_view EnumNames(BlockMaterial) {
    return "Wood Stone Metal Glass Bomb Flesh";
}

}  // namespace pelto
