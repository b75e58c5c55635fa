#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace pelto {

/// The convex hull of a list of points or, when the list is empty, of the mesh that its object has when first needed.
///
/// It costs more than a box, so keep it for what a box would visibly misfit, such as a roof.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    void SetPoints(std::vector<Vec3> points);

    float LocalVolume() const override { return CurrentHull().volume; }
    ConvexShape ShapeAt(const Vec3& scale) const override;

private:
    const Hull& CurrentHull() const;

    std::vector<Vec3> _points;
    mutable std::shared_ptr<const Hull> _hull;
};

}  // namespace pelto
