/*
 * Gathers a body's solid colliders into parts placed relative to its object, then works out where
 * their mass centres and how hard the whole is to turn. `Of` filters and places the parts, and
 * `SpreadMass` shares a mass of 1 among them by size. The order of the colliders matters: the
 * first usable one gives the layer and surface, and `Resembles` compares part by part in order.
 */
#include "platform/physics/simulation/BodyShape.h"

#include "platform/physics/Collider.h"

namespace pelto {
namespace {

/// Keeps specks and needles from being set spinning without bound.
constexpr float LeastUnitInertia = 0.005f;

PlacedShape PlaceIn(const SceneObject& object, const Collider& collider) {
    PlacedShape placed = collider.WorldShape();
    // A collider on the object itself is placed from its local centre and the scale alone, so
    // moving or turning the object adds no rounding. Others come back from world space.
    if (&collider.Object() == &object) {
        placed.pose = {(collider.Center() + placed.shape.localOffset) * object.WorldScale(), {}};
    } else {
        const Quat inverse = glm::conjugate(object.Rotation());
        placed.pose = {inverse * (placed.pose.position - object.Position()), inverse * placed.pose.rotation};
    }
    return placed;
}

// The product of half extents is an eighth of the box's volume, which cancels out in the ratios.
// Half extents of (1, 1, 1) and (1, 1, 3) weigh 1 and 3, so the centre lies three quarters of the
// way to the second.
float WeightOf(const BodyShape::Part& part) {
    const Vec3& extents = part.placed.shape.extents;
    return extents.x * extents.y * extents.z;
}

/// The part's inertia about the body's axes through `center`. The products of inertia are left out.
Vec3 UnitInertiaAbout(const Vec3& center, const PlacedShape& placed) {
    const glm::mat3 axes = glm::mat3_cast(placed.pose.rotation);
    const Vec3 offset = placed.pose.position - center;
    // The squared axes turn the part's own inertia into the body's axes. The rest is the parallel
    // axis theorem: an offset of (2, 0, 0) adds (0, 4, 4).
    return glm::matrixCompMult(axes, axes) * placed.shape.UnitInertia() + glm::dot(offset, offset) - offset * offset;
}

void SpreadMass(BodyShape& shape) {
    float total = 0;
    for (const BodyShape::Part& part : shape.parts) {
        total += WeightOf(part);
    }
    // The centre has to be complete before the next loop measures offsets from it.
    for (const BodyShape::Part& part : shape.parts) {
        shape.center += part.placed.pose.position * (WeightOf(part) / total);
    }
    Vec3 inertia;
    for (const BodyShape::Part& part : shape.parts) {
        inertia += UnitInertiaAbout(shape.center, part.placed) * (WeightOf(part) / total);
    }
    shape.unitInertia = glm::max(inertia, LeastUnitInertia);
}

}  // namespace

BodyShape BodyShape::Of(const SceneObject& object, const std::vector<Ref<Collider>>& colliders) {
    BodyShape shape;
    shape.layer = object.Layer();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || collider->IsTrigger()) {
            continue;
        }
        if (PlacedShape placed = PlaceIn(object, *collider); placed.IsUsable()) {
            shape.parts.push_back({collider, std::move(placed)});
        }
    }
    if (!shape.parts.empty()) {
        shape.layer = shape.parts.front().collider->Object().Layer();
        shape.surface = shape.parts.front().collider->Surface();
        SpreadMass(shape);
    }
    return shape;
}

bool BodyShape::Resembles(const BodyShape& other) const {
    return std::ranges::equal(parts, other.parts, [](const Part& a, const Part& b) {
        return a.collider.Id() == b.collider.Id() && a.placed.shape.Resembles(b.placed.shape) &&
               a.placed.pose.Resembles(b.placed.pose);
    });
}

}  // namespace pelto
