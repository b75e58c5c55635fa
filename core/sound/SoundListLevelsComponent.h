/*
 * Holds the battle's short sounds as clips, and its loops as resource names that SoundManager
 * resolves on demand. Groups of variants are SoundClips, single sounds are SoundClip, and each
 * needs a line in Describe.
 */
#pragma once

#include "core/sound/Sounds.h"
#include "platform/scene/Component.h"

namespace pelto {

/// The sounds of a battle and of its result panels. The long loops are only named here, and loaded when needed.
class SoundListLevelsComponent final : public Component {
public:
    // By day and by night, this loop and the next serve meadows and mountains.
    static constexpr const char* forest_ambiance = "Gameplay_Ambiance_Forest_Loop";
    static constexpr const char* forest_night_ambiance = "Gameplay_Ambiance_Forest_Night_Loop";
    // Also played for the bog; day and night sound alike.
    static constexpr const char* desert_ambiance = "Gameplay_Ambiance_Desert_Loop";
    static constexpr const char* snow_ambiance = "Gameplay_Ambiance_Snow_Loop";
    // The night loop of snow levels.
    static constexpr const char* aurora_ambiance = "Gameplay_Ambiance_Aurora_Loop";
    static constexpr const char* volcano_ambiance = "Gameplay_Ambiance_Volcano_Loop";
    static constexpr const char* drill_loop = "Gameplay_Projectile_Drill_Loop";
    static constexpr const char* burn_loop = "Gameplay_Projectile_Burn_Loop";

    // Chosen by the material of the crushed block.
    SoundClips crush_wood;
    SoundClips crush_stone;
    SoundClips crush_metal;
    SoundClips crush_glass;

    // Played when a projectile hits the ground, whatever its type.
    SoundClips projectile_bounce_grass_dirt;
    SoundClips projectile_bounce_metal;
    SoundClips projectile_bounce_stone;
    SoundClips projectile_bounce_wood;

    // Also the sound of card types that have no case of their own in SoundManager's choice.
    SoundClips projectile_impact_stone;
    SoundClips projectile_impact_multistone;
    SoundClips projectile_impact_multibomb;
    SoundClips projectile_impact_hook;
    SoundClips projectile_impact_inferno;
    SoundClips projectile_impact_giant_boulder;
    SoundClips projectile_impact_bomb;
    SoundClips projectile_impact_giant_bomb;
    SoundClips projectile_impact_rocket;
    SoundClips projectile_impact_ice_potion;

    SoundClips level_build_up;
    SoundClips ash;

    SoundClip trebuchet_initiate1;
    SoundClip trebuchet_launch1;
    SoundClip trebuchet_swing1;
    SoundClip trebuchet_swing2;

    SoundClip ui_victory_star1;
    SoundClip ui_victory_star2;
    SoundClip ui_victory_star3;
    SoundClip ui_victory_heavy;
    SoundClip ui_failed_impact;
    SoundClip ui_check_open_gems;

    void Describe(Fields& fields) override;
};

}  // namespace pelto
