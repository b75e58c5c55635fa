/*
 * Builds the shapes that the simulation uses from sizes, radii and hulls, and measures their
 * inertia and bounds. The factories go through `WithExtents`, which brings finite sizes into range
 * and leaves others for `IsUsable` to reject. The half extents it stores then serve both the
 * inertia and, except for hulls, the world bounds.
 */
#include "platform/physics/simulation/ConvexShape.h"

namespace pelto {
namespace {

constexpr float SmallestExtent = 0.002f;

/// What is not finite stays so, to be noticed by `IsUsable`.
ConvexShape WithExtents(ConvexShape::Kind kind, const Vec3& extents) {
    ConvexShape shape;
    shape.kind = kind;
    // Clamping first would turn an infinite size into a finite one and hide it. Negative sizes
    // lose their sign.
    shape.extents = IsFinite(extents) ? glm::clamp(glm::abs(extents), SmallestExtent, Pose::Farthest) : extents;
    return shape;
}

}  // namespace

ConvexShape ConvexShape::Box(const Vec3& size) {
    return WithExtents(Kind::Box, size * 0.5f);
}

ConvexShape ConvexShape::Sphere(float radius) {
    return WithExtents(Kind::Sphere, Vec3(radius));
}

ConvexShape ConvexShape::Capsule(float radius, float height, int axis) {
    Vec3 extents(radius);
    // The height runs from end to end, caps included, and cannot be less than the diameter. A
    // radius of 0.5 with a height of 2 gives 1 along the axis; with a height of 0.6 it gives 0.5,
    // a sphere.
    extents[axis] = std::max(std::abs(height) / 2, std::abs(radius));
    ConvexShape shape = WithExtents(Kind::Capsule, extents);
    shape.axis = axis;
    return shape;
}

ConvexShape ConvexShape::OfHull(std::shared_ptr<const Hull> hull, const Vec3& scale) {
    Vec3 reach;
    for (const Vec3& corner : hull->corners) {
        reach = glm::max(reach, glm::abs(corner));
    }
    // Measured from the origin both ways, so corners from -1 to 3 reach 3. Only `hullScale` keeps
    // the sign of a mirrored scale.
    ConvexShape shape = WithExtents(Kind::Hull, reach * scale);
    shape.localOffset = hull->center;
    shape.hull = std::move(hull);
    shape.hullScale = scale;
    return shape;
}

bool ConvexShape::IsUsable() const {
    // The length of the extents bounds the distance of every scaled corner from the origin.
    return IsFinite(extents) && (!hull || (!hull->corners.empty() && Length(extents) < Pose::Farthest));
}

bool ConvexShape::Resembles(const ConvexShape& other) const {
    constexpr float Tolerance = 1e-4f;
    return kind == other.kind && axis == other.axis && hull == other.hull &&
           Distance(extents, other.extents) < Tolerance && Distance(hullScale, other.hullScale) < Tolerance;
}

Vec3 ConvexShape::UnitInertia() const {
    const Vec3 squared = extents * extents;
    if (kind == Kind::Sphere) {
        return squared * 0.4f;
    }
    // A solid box in half extents: (1, 2, 3) gives (13, 10, 5) / 3.
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 3.0f;
}

Bounds PlacedShape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    if (shape.kind == ConvexShape::Kind::Hull) {
        Bounds bounds{pose.position, pose.position};
        for (const Vec3& corner : shape.hull->corners) {
            bounds.Include(pose.position + axes * (corner * shape.hullScale));
        }
        return bounds;
    }
    // Rounded shapes are a core swept by a ball, and only the core turns. A capsule of extents
    // (0.5, 1, 0.5) has a core of (0, 0.5, 0); laid along x it reaches (1, 0.5, 0.5).
    const float rounding = shape.kind == ConvexShape::Kind::Box ? 0 : shape.Radius();
    const Vec3 core = shape.extents - rounding;
    const Vec3 reach = glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + rounding;
    return {pose.position - reach, pose.position + reach};
}

}  // namespace pelto
