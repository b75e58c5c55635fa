#pragma once

#include <string_view>

namespace pelto {

/// What a castle block is worth in coins.
enum class GoldRewardTypes { None = 0, Default = 1, Character = 2, Prop = 3, GoldProp = 4 };

constexpr std::string_view EnumNames(GoldRewardTypes) {
    return "None Default Character Prop GoldProp";
}

}  // namespace pelto
