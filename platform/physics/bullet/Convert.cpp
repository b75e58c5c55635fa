/*
 * Builds the Bullet shape that matches a ConvexShape's kind; whatever is not a sphere, capsule or
 * hull becomes a box. The caller owns the result.
 */
#include "platform/physics/bullet/Convert.h"

namespace pelto {
namespace {

/// Bullet wraps a hull in this much padding, in world units. Its default would leave a visible gap.
constexpr float HullMargin = 0.02f;

std::unique_ptr<btConvexShape> MakeCapsule(const ConvexShape& shape) {
    const float radius = shape.Radius();
    // Bullet wants the length without the round ends: a half extent of 1 and a radius of 0.25 give
    // a shaft of 1.5, and 2 from end to end.
    const float shaft = 2 * (shape.extents[shape.axis] - radius);
    switch (shape.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, shaft);
        case 1:
            return std::make_unique<btCapsuleShape>(radius, shaft);
        default:
            return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    }
}

std::unique_ptr<btConvexShape> MakeHull(const ConvexShape& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HullMargin);
    for (const Vec3& corner : shape.hull->corners) {
        // False puts off the bounds, which would otherwise be worked out again at every corner;
        // recalcLocalAabb does it once at the end.
        hull->addPoint(ToBullet(corner * shape.hullScale), false);
    }
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

std::unique_ptr<btConvexShape> ToBullet(const ConvexShape& shape) {
    switch (shape.kind) {
        case ConvexShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.Radius());
        case ConvexShape::Kind::Capsule:
            return MakeCapsule(shape);
        case ConvexShape::Kind::Hull:
            return MakeHull(shape);
        default:
            return std::make_unique<btBoxShape>(ToBullet(shape.extents));
    }
}

}  // namespace pelto
