#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// The light and air of the scene. The defaults are a sunny day.
struct Lighting {
    Color ambientSky{0.54f, 0.61f, 0.74f};      ///< Falls on faces that look up.
    Color ambientEquator{0.55f, 0.59f, 0.68f};  ///< On upright faces.
    Color ambientGround{0.52f, 0.46f, 0.44f};   ///< On faces that look down.
    Color sunColor{0.56f, 0.49f, 0.33f};        ///< Of the sun that shines where the scene has no `Light` for one.
    Vec3 sunRotation{45, 32, 0};                ///< Euler angles.
    float shadowDistance = 35;  ///< How far behind the plane z = 0 shadows reach. The farther, the coarser they are.
    Color skyTop{0.29f, 0.62f, 0.93f};
    Color skyHorizon{0.8f, 0.93f, 0.99f};
    float horizon = 0.3f;  ///< The share of the screen's height at which the sky starts to deepen.
    bool fog = false;
    Color fogColor{0.8f, 0.93f, 0.99f};
    float fogStart = 120;
    float fogEnd = 700;

    /// What is drawn with. Game code may change it at any time.
    static Lighting& Current();

    void Describe(Fields& fields);
};

}  // namespace pelto
