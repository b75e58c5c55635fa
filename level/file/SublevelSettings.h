#pragma once

#include <string>
#include <vector>

#include "core/data/CardType.h"
#include "level/file/LevelBGType.h"
#include "platform/math/Math.h"

namespace pelto {

class Fields;

/// From where the battle camera looks at a castle.
struct CameraZoomParams {
    Vec3 castlePos;                     ///< x from the castle's own; y the height; z minus the distance.
    bool automatic = true;              ///< The loader frames the castle, replacing `castlePos`.
    bool use_ratio_adjustment = false;  ///< Come closer on wide screens.
    /// `castlePos` as the loader frames it on a 16:9 screen, whatever the screen: where chunks are thrown at the
    /// player from. Not stored.
    Vec3 seat;

    void Describe(Fields& fields);
};

/// What a level file says about one castle besides its objects.
struct SublevelSettings {
    float distanceToWeapon = 60;  ///< World units from the castle back to the launcher.
    float distanceToNext = 140;   ///< World units on to the next castle.
    bool disabled = false;
    float levelBuildUpStartDelay = 0;  ///< Seconds before the castle starts to rise.
    float sceneCooldown = 1;           ///< Seconds from the end of the build-up until blocks can break.
    bool dynamicScene = false;         ///< It moves by itself, and can break before the first shot.
    bool useHalfCapsule = false;       ///< Projectiles reach only half as far in depth.
    LevelBGType bg = LevelBGType::BlueSkyBG;
    bool changeBG = false;                     ///< Otherwise it keeps the background of the castles before it.
    float final_checking_time_multiplier = 1;  ///< Stretches the longest wait for a steady scene.
    std::string sky_color;                     ///< Hex.
    bool override_sky_color = false;
    bool override_boost_ammo = false;  ///< Boost crates draw from `allowed_boosts`.
    std::vector<CardType> allowed_boosts;
    CameraZoomParams cameraZoomParams{{0, 14, -50}};

    void Describe(Fields& fields);
};

}  // namespace pelto
