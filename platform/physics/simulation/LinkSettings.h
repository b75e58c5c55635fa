#pragma once

#include <variant>

#include "platform/physics/simulation/Pose.h"

namespace pelto {

struct Weld {};

/// Turns about the z of the joint's frames.
struct Hinge {
    bool useMotor = false;
    float motorForce = 0;           ///< The most torque that the motor gives.
    float motorTargetVelocity = 0;  ///< Degrees a second.
    bool useLimits = false;
    float minAngle = 0;  ///< Degrees, from -180.
    float maxAngle = 0;  ///< Degrees, up to 180.
};

struct Tether {
    float length = 0;
};

using LinkKind = std::variant<Weld, Hinge, Tether>;

/// A joint as the simulation needs it. The frames are relative to the two objects, in world units.
struct LinkSettings {
    LinkKind kind;
    Pose frame;
    Pose connectedFrame;
    bool collide = false;
    float breakForce = 0;
};

}  // namespace pelto
