#pragma once

#include "level/file/SublevelSettings.h"

namespace pelto {

/// What the battle camera needs to know of the castle under siege.
struct LevelCameraParams {
    float weaponPosX = 0;
    float castlePosX = 0;
    Bounds levelBounds;  ///< Relative to the castle's position.
    CameraZoomParams zoomParams;
};

}  // namespace pelto
