/*
 * Answers queries in two stages and hands everything else to the one Simulation. The collider
 * index first yields the entries near a bounding box, then Geometry tests each placed shape
 * exactly. Raycast and SphereCast share Sweep and differ in the radius and in how they treat hits
 * at distance 0.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/bullet/Geometry.h"
#include "platform/physics/bullet/PhysicsWorld.h"
#include "platform/physics/simulation/Simulation.h"

namespace pelto {
namespace {

/// Every hit of a sphere, or of a point when `radius` is 0, nearest first.
std::vector<RayHit> Sweep(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Written as a negation so that a NaN distance is refused along with a negative one, while
    // infinity passes. A zero direction also passes and sweeps nowhere.
    if (!IsFinite(unit.origin) || !IsFinite(unit.direction) || !std::isfinite(radius) || !(maxDistance >= 0)) {
        return {};
    }
    // An infinite length times a zero component of the direction would be NaN, so the end point
    // needs a finite cap.
    const float length = std::min(maxDistance, Pose::Farthest);
    const Vec3 end = unit.At(length);
    // Encloses the whole path: radius 0.5 from the origin over 10 along z spans -0.5 to 0.5 in x
    // and y, and -0.5 to 10.5 in z.
    const Bounds swept{glm::min(unit.origin, end) - radius, glm::max(unit.origin, end) + radius};

    std::vector<RayHit> hits;
    for (const ColliderIndex::Entry* entry : Simulation::Instance().Colliders().Near(swept, mask)) {
        if (std::optional<RayHit> hit = Geometry::Sweep(unit, radius, length, entry->placed)) {
            hit->collider = entry->collider;
            hits.push_back(*hit);
        }
    }
    // Being stable, the sort leaves hits at equal distances in the order in which the index gave
    // them.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace

Vec3 Physics::Gravity() {
    return Simulation::Instance().World().Gravity();
}

void Physics::SetGravity(const Vec3& gravity) {
    if (IsFinite(gravity)) {
        // Both worlds get the same gravity, so cosmetic bodies fall like the rest; a vector that
        // is not finite changes neither.
        Simulation::Instance().World().SetGravity(gravity);
        Simulation::Instance().CosmeticWorld().SetGravity(gravity);
    }
}

bool Physics::LayersCollide(int first, int second) {
    return Simulation::Instance().CollidesWith(first).Has(second);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    Simulation::Instance().SetLayersCollide(first, second, collide);
}

LayerMask Physics::CosmeticLayers() {
    return Simulation::Instance().CosmeticLayers();
}

void Physics::SetCosmeticLayers(LayerMask layers) {
    Simulation::Instance().SetCosmeticLayers(layers);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    for (const RayHit& hit : Sweep(ray, 0, maxDistance, mask)) {
        // Distance 0 means that the ray starts inside the collider. As the hits are sorted, the
        // first one beyond that is the nearest entered.
        if (hit.distance > 0) {
            return hit;
        }
    }
    return std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    const PlacedShape sphere{ConvexShape::Sphere(radius), {center, {}}};
    std::vector<Collider*> found;
    if (!sphere.IsUsable()) {
        return found;
    }
    for (const ColliderIndex::Entry* entry : Simulation::Instance().Colliders().Near(sphere.WorldBounds(), mask)) {
        if (Geometry::Overlap(sphere, entry->placed)) {
            found.push_back(entry->collider);
        }
    }
    return found;
}

std::vector<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    // A negative radius counts as its size, so -0.5 sweeps like 0.5.
    return Sweep(ray, std::abs(radius), maxDistance, mask);
}

void Physics::Advance(float gameSeconds) {
    Simulation::Instance().Advance(gameSeconds);
}

float Physics::UnsimulatedSeconds() {
    return Simulation::Instance().Accrued();
}

void Physics::StartFreshWorld() {
    Simulation::Instance().StartFreshWorld();
}

Physics::Timings Physics::TimeSpent() {
    return Simulation::Instance().Timings();
}

}  // namespace pelto
