#pragma once

#include <string>

#include "platform/math/Math.h"

namespace pelto {

class Fields;

/// The game-wide tuning values of the game info.
struct DataGameSettings {
    static constexpr int ID_HASH_LEN = 32;  ///< Letters in a player's ID.

    int ammoOnScreen = 3;       ///< Only part of the format.
    int dataFormatVersion = 1;  ///< Only part of the format.
    int goldCap = 100000;       ///< Only part of the format.
    int freeChestsDayCap = 5;   ///< Free chests that may be opened within 24 hours.

    std::string boost_tut_level_name;
    std::string score_level_tut_level_name;
    std::string parachute_bomb_tut_level_name;
    std::string inferno_tut_level_name;
    std::string bomb_tut_level_name;
    std::string hook_tut_level_name;
    std::string rocket_tut_level_name;
    std::string ice_potion_tut_level_name;
    std::string drill_tut_level_name;

    bool trebuchetCloseZoom = false;        ///< Only part of the format.
    Vec2 piggyBankRange{2, 10};             ///< Gems that a level puts in the piggy bank: from x to y.
    int shop_gem_reward = 25;               ///< Gems for watching the shop's video.
    int play_on_extra_ammo = 25;            ///< Gems that one extra shot costs on the play-on panel.
    int free_chest_cooldown_seconds = 300;  ///< The wait until the shop offers its video again.
    int boost_tutorial_level_number = 4;    ///< Only part of the format.
    bool xmas = false;                      ///< Seasonal mode: gift boxes, decorations and a doubled piggy bank.
    int gift_box_count = 25;                ///< Gift boxes to be collected in all.
    int gift_box_coins = 5;                 ///< Gems, despite the name, for each gift box.

    void Describe(Fields& fields);
};

}  // namespace pelto
