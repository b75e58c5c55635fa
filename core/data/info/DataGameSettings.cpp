/*
 * Lists the game-wide settings for reading and writing, each under a key spelled like its field.
 * The keys belong to the stored format: a field can be renamed freely, but with a changed key the
 * value in an existing text is no longer found.
 */
#include "core/data/info/DataGameSettings.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataGameSettings::Describe(Fields& fields) {
    fields("ammoOnScreen", ammoOnScreen);
    fields("dataFormatVersion", dataFormatVersion);
    fields("goldCap", goldCap);
    fields("freeChestsDayCap", freeChestsDayCap);
    // These keys hold level names rather than numbers. A number is a place in the level list and
    // shifts when a level is put in before it; a name does not.
    fields("boost_tut_level_name", boost_tut_level_name);
    fields("score_level_tut_level_name", score_level_tut_level_name);
    fields("parachute_bomb_tut_level_name", parachute_bomb_tut_level_name);
    fields("inferno_tut_level_name", inferno_tut_level_name);
    fields("bomb_tut_level_name", bomb_tut_level_name);
    fields("hook_tut_level_name", hook_tut_level_name);
    fields("rocket_tut_level_name", rocket_tut_level_name);
    fields("ice_potion_tut_level_name", ice_potion_tut_level_name);
    fields("drill_tut_level_name", drill_tut_level_name);
    fields("trebuchetCloseZoom", trebuchetCloseZoom);
    fields("piggyBankRange", piggyBankRange);
    fields("shop_gem_reward", shop_gem_reward);
    fields("play_on_extra_ammo", play_on_extra_ammo);
    fields("free_chest_cooldown_seconds", free_chest_cooldown_seconds);
    fields("boost_tutorial_level_number", boost_tutorial_level_number);
    fields("xmas", xmas);
    fields("gift_box_count", gift_box_count);
    fields("gift_box_coins", gift_box_coins);
}

}  // namespace pelto
