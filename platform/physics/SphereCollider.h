#pragma once

#include "platform/physics/Collider.h"

namespace pelto {

/// A ball. Under an uneven scale it grows with the largest axis.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("radius", _radius);
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    float LocalVolume() const override { return 4 * Pi / 3 * std::abs(_radius * _radius * _radius); }
    ConvexShape ShapeAt(const Vec3& scale) const override {
        return ConvexShape::Sphere(_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
    }

private:
    float _radius = 0.5f;
};

}  // namespace pelto
