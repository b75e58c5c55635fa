#pragma once

#include "platform/physics/Collider.h"

namespace pelto {

/// A box: the cheapest collider, and the one that stacks best.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size) { Change(_size, size); }
    /// Takes the centre and size of the mesh drawn on its object. Without one it stays as it is.
    void FitToMesh();

    float LocalVolume() const override { return std::abs(_size.x * _size.y * _size.z); }
    ConvexShape ShapeAt(const Vec3& scale) const override { return ConvexShape::Box(_size * scale); }

private:
    Vec3 _size{1};
};

}  // namespace pelto
