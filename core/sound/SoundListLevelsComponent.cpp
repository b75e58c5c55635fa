/*
 * Presents the clips of the battle sound list to Fields, each under the name of its member. A clip
 * left out here would stay empty however it was filled in the data, and SoundManager would play
 * nothing for it. The loop names are constants and so don't appear.
 */
#include "core/sound/SoundListLevelsComponent.h"

#include "platform/audio/AudioClip.h"

namespace pelto {

void SoundListLevelsComponent::Describe(Fields& fields) {
    // Groups rather than single clips: SoundManager plays a random one of a group, and an empty
    // group is silent.
    fields("crush_wood", crush_wood);
    fields("crush_stone", crush_stone);
    fields("crush_metal", crush_metal);
    fields("crush_glass", crush_glass);
    fields("projectile_bounce_grass_dirt", projectile_bounce_grass_dirt);
    fields("projectile_bounce_metal", projectile_bounce_metal);
    fields("projectile_bounce_stone", projectile_bounce_stone);
    fields("projectile_bounce_wood", projectile_bounce_wood);
    fields("projectile_impact_stone", projectile_impact_stone);
    fields("projectile_impact_multistone", projectile_impact_multistone);
    fields("projectile_impact_multibomb", projectile_impact_multibomb);
    fields("projectile_impact_hook", projectile_impact_hook);
    fields("projectile_impact_inferno", projectile_impact_inferno);
    fields("projectile_impact_giant_boulder", projectile_impact_giant_boulder);
    fields("projectile_impact_bomb", projectile_impact_bomb);
    fields("projectile_impact_giant_bomb", projectile_impact_giant_bomb);
    fields("projectile_impact_rocket", projectile_impact_rocket);
    fields("projectile_impact_ice_potion", projectile_impact_ice_potion);
    fields("level_build_up", level_build_up);
    fields("ash", ash);
    // From here on each name stands for one clip, so there is no random choice between variants.
    fields("trebuchet_initiate1", trebuchet_initiate1);
    fields("trebuchet_launch1", trebuchet_launch1);
    fields("trebuchet_swing1", trebuchet_swing1);
    fields("trebuchet_swing2", trebuchet_swing2);
    fields("ui_victory_star1", ui_victory_star1);
    fields("ui_victory_star2", ui_victory_star2);
    fields("ui_victory_star3", ui_victory_star3);
    fields("ui_victory_heavy", ui_victory_heavy);
    fields("ui_failed_impact", ui_failed_impact);
    fields("ui_check_open_gems", ui_check_open_gems);
}

}  // namespace pelto
