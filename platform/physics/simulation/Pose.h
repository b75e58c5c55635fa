#pragma once

#include "platform/math/Math.h"

namespace pelto {

/// A position and a rotation, without scale.
struct Pose {
    /// No coordinate or size in the simulation exceeds this, in world units.
    static constexpr float Farthest = 1e5f;

    Vec3 position;
    Quat rotation;

    bool IsUsable() const {
        return glm::all(glm::lessThan(glm::abs(position), Vec3(Farthest))) &&
               std::isfinite(glm::dot(rotation, rotation));
    }

    /// Equal but for the rounding that comes of passing through a parent's space.
    bool Resembles(const Pose& other) const {
        constexpr float Distance = 5e-4f;
        constexpr float HalfAngle = 2e-5f;
        const Quat turn = glm::conjugate(rotation) * other.rotation;
        return Length(position - other.position) < Distance && Length(Vec3(turn.x, turn.y, turn.z)) < HalfAngle;
    }
};

}  // namespace pelto
