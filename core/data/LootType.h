#pragma once

#include <string_view>

namespace pelto {

/// What a loot item gives. The numbers are stored in saves and content.
enum class LootType {
    Coins = 0,
    Gems = 1,
    Cards = 2,
    Boost = 3,
    WoodenChest = 4,
    GoldenChest = 5,
    CrystalChest = 6,
};

constexpr std::string_view EnumNames(LootType) {
    return "Coins Gems Cards Boost WoodenChest GoldenChest CrystalChest";
}

/// The enumerator as written ("WoodenChest"); empty for a number that is no loot type.
std::string_view LootTypeName(LootType type);

}  // namespace pelto
