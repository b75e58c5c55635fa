#pragma once

#include <string_view>

namespace pelto {

/// Which of its material's two colours a block shows. Level files store the number.
enum class BlockTone { Tone1, Tone2 };

constexpr std::string_view EnumNames(BlockTone) {
    return "Tone1 Tone2";
}

}  // namespace pelto
