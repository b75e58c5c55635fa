/*
 * Answers questions about convex shapes by building Bullet shapes for the length of a call,
 * without a world. Overlap and Sweep both rest on GapBetween: the one looks at its sign, the other
 * steps along the ray by it until the gap is closed. HullOf wraps points in a hull and measures
 * its volume.
 */
#include "platform/physics/bullet/Geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/bullet/Convert.h"

namespace pelto {
namespace {

/// A sweep ends this near to its target, in world units.
constexpr float SweepTolerance = 1e-3f;
constexpr int MaxSweepIterations = 32;

struct Gap {
    float distance = 0;  ///< Not above 0 when the shapes overlap.
    Vec3 normal;         ///< From the second towards the first; zero when they overlap deeply.
};

Gap GapBetween(const btConvexShape& a, const Pose& poseA, const btConvexShape& b, const Pose& poseB) {
    btGjkEpaSolver2::sResults cores;
    // This also fails when the cores overlap; the distance of 0 then counts as touching.
    if (!btGjkEpaSolver2::Distance(&a, ToBullet(poseA), &b, ToBullet(poseB), btVector3(1, 0, 0), cores)) {
        return {};
    }
    // Bullet measures between the cores, which leave out the margins; a sphere's core is its
    // centre and its margin the radius. Cores 0.6 apart with margins of 0.5 and 0.02 leave a gap
    // of 0.08.
    return {cores.distance - a.getMargin() - b.getMargin(),
            Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1]))};
}

float VolumeOf(const btConvexHullComputer& hull) {
    float volume = 0;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btVector3 apex = hull.vertices[first->getSourceVertex()];
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            // Each triangle of the face's fan makes a signed tetrahedron with the origin. What
            // lies outside the hull cancels out, so the origin may be anywhere.
            volume += apex.triple(hull.vertices[edge->getSourceVertex()], hull.vertices[edge->getTargetVertex()]) / 6;
        }
    }
    return std::abs(volume);
}

}  // namespace

Hull Geometry::HullOf(std::span<const Vec3> points) {
    Hull hull;
    if (points.empty() || !std::ranges::all_of(points, [](const Vec3& point) { return Pose{point, {}}.IsUsable(); })) {
        return hull;
    }
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    const int count = computer.vertices.size();
    for (int i = 0; i < count; ++i) {
        // The mean of the corners, which need not be the centre of mass.
        hull.center += FromBullet(computer.vertices[i]) / static_cast<float>(count);
    }
    for (int i = 0; i < count; ++i) {
        hull.corners.push_back(FromBullet(computer.vertices[i]) - hull.center);
    }
    hull.volume = VolumeOf(computer);
    return hull;
}

bool Geometry::Overlap(const PlacedShape& a, const PlacedShape& b) {
    return GapBetween(*ToBullet(a.shape), a.pose, *ToBullet(b.shape), b.pose).distance <= 0;
}

std::optional<RayHit> Geometry::Sweep(const Ray& ray, float radius, float length, const PlacedShape& target) {
    const btSphereShape sphere(radius);
    const std::unique_ptr<btConvexShape> shape = ToBullet(target.shape);
    // A convex shape lies wholly behind the plane through its nearest point, so the sphere can safely go as far as
    // that.
    float travelled = 0;
    Vec3 normal = -ray.direction;
    for (int i = 0; i < MaxSweepIterations && travelled <= length; ++i) {
        const Gap gap = GapBetween(sphere, {ray.At(travelled), {}}, *shape, target.pose);
        normal = gap.normal == Vec3(0) ? normal : gap.normal;
        // Tested before the direction, so a sphere that starts in touch hits at 0 even when it is
        // moving away.
        if (gap.distance < SweepTolerance) {
            return RayHit{.point = ray.At(travelled) - normal * radius, .normal = normal, .distance = travelled};
        }
        const float approach = -glm::dot(ray.direction, normal);
        // Moving along the plane or away from it, the sphere can never reach what lies behind.
        if (approach <= 0) {
            break;
        }
        // A gap of 2 with an approach of 0.5 allows 4 units of travel.
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}

}  // namespace pelto
