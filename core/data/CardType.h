#pragma once

#include <string_view>

#include "platform/data/EnumNames.h"

namespace pelto {

/// The kinds of ammunition and of their blueprint cards. The numbers are stored in saves and level files.
enum class CardType {
    Stone = 0,
    Multistone = 1,
    CrazyMultibomb = 2,
    Bomb = 3,
    Multibomb = 4,
    ArmoredStone = 5,
    ReallyBigBoulder = 6,
    ShockwaveBomb = 7,
    Bombobot = 8,
    Drill = 9,
    ElectricShock = 10,
    Hook = 11,
    IcePotion = 12,
    SplittingRocket = 13,
    ParachuteBomb = 14,
    Inferno = 15,
    GiantBoulder = 16,
    GiantBomb = 17,
    Multihook = 18,
};

constexpr std::string_view EnumNames(CardType) {
    return "Stone Multistone CrazyMultibomb Bomb Multibomb ArmoredStone ReallyBigBoulder ShockwaveBomb Bombobot Drill "
           "ElectricShock Hook IcePotion SplittingRocket ParachuteBomb Inferno GiantBoulder GiantBomb Multihook";
}

inline constexpr int CardTypeCount = EnumCount<CardType>;
static_assert(EnumNamesInStep<CardType>);

/// The enumerator as written ("ArmoredStone"); empty for a number that is no card type.
std::string_view CardTypeName(CardType type);

}  // namespace pelto
