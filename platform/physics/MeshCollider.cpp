/*
 * Supplies a convex hull built on first use and kept until the points are set or loaded again.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/bullet/Geometry.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", _points);
    if (fields.IsLoading()) {
        _hull = nullptr;
    }
}

void MeshCollider::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    _hull = nullptr;
    OnSettingsChanged();
}

ConvexShape MeshCollider::ShapeAt(const Vec3& scale) const {
    CurrentHull();
    return ConvexShape::OfHull(_hull, scale);
}

const Hull& MeshCollider::CurrentHull() const {
    // The result is kept even when there were neither points nor a mesh, so a mesh that arrives or
    // changes later has no effect until the hull is dropped. Given points take precedence over the
    // mesh.
    if (!_hull) {
        const MeshRenderer* renderer = _points.empty() ? Get<MeshRenderer>() : nullptr;
        const Mesh* mesh = renderer ? renderer->SharedMesh().get() : nullptr;
        _hull = std::make_shared<Hull>(Geometry::HullOf(mesh ? mesh->Positions() : _points));
    }
    return *_hull;
}

}  // namespace pelto
