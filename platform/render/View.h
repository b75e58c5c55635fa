#pragma once

#include <array>

#include "platform/math/Math.h"

namespace pelto {

/// What a camera or the sun sees in one frame.
class View {
public:
    View(const Vec3& eye, const Quat& orientation, const Mat4& projection);

    Vec3 position;
    Quat rotation;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 viewProjection;

    bool Sees(const Bounds& bounds) const;
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }
    /// The world height that fills the screen at that point.
    float HeightAt(const Vec3& point) const;
    /// The point that appears at the same place on the screen, but nearer by up to `distance`.
    Vec3 Nearer(const Vec3& point, float distance) const;

private:
    std::array<Vec4, 6> _planes;
    float _verticalZoom;
    bool _parallel;
};

}  // namespace pelto
