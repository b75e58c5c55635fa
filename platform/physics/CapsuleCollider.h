#pragma once

#include "platform/physics/Collider.h"

namespace pelto {

/// A rod with round ends. Under an uneven scale its radius grows with the larger of the two axes across it.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    /// The local axis that it lies along: 0 for x, 1 for y, 2 for z.
    int Direction() const { return std::clamp(_direction, 0, 2); }
    void SetDirection(int axis) { Change(_direction, axis); }

    float LocalVolume() const override;
    ConvexShape ShapeAt(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace pelto
