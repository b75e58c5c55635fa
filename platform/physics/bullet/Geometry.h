#pragma once

#include <optional>
#include <span>

#include "platform/physics/Physics.h"
#include "platform/physics/simulation/ConvexShape.h"

/// Questions about convex shapes that need no world.
namespace pelto::Geometry {

/// Without corners when there are no points, or one is not finite.
Hull HullOf(std::span<const Vec3> points);
bool Overlap(const PlacedShape& a, const PlacedShape& b);
/// Where a sphere moving along a ray of unit direction first touches the shape: at distance 0 if it does from the
/// start.
std::optional<RayHit> Sweep(const Ray& ray, float radius, float length, const PlacedShape& target);

}  // namespace pelto::Geometry
