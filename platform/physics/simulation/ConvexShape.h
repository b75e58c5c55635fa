#pragma once

#include <memory>
#include <vector>

#include "platform/physics/simulation/Pose.h"

namespace pelto {

/// The corners of a convex solid, relative to their own mean.
struct Hull {
    std::vector<Vec3> corners;
    Vec3 center;
    float volume = 0;
};

/// A collider's shape in world units, centred on the origin. A size of zero is raised to a speck.
struct ConvexShape {
    enum class Kind { Box, Sphere, Capsule, Hull };

    static ConvexShape Box(const Vec3& size);
    static ConvexShape Sphere(float radius);
    static ConvexShape Capsule(float radius, float height, int axis);
    static ConvexShape OfHull(std::shared_ptr<const Hull> hull, const Vec3& scale);

    bool IsUsable() const;
    bool Resembles(const ConvexShape& other) const;
    /// Of a sphere or a capsule.
    float Radius() const { return extents[(axis + 1) % 3]; }
    /// About its own axes, for a mass of 1. A capsule or a hull counts as its box.
    Vec3 UnitInertia() const;

    Kind kind = Kind::Box;
    Vec3 extents;  ///< Half the size of the box round it.
    int axis = 0;  ///< Of a capsule.
    std::shared_ptr<const Hull> hull;
    Vec3 hullScale{1};
    Vec3 localOffset;  ///< From the collider's centre to the shape's, before scale.
};

struct PlacedShape {
    ConvexShape shape;
    Pose pose;

    bool IsUsable() const { return shape.IsUsable() && pose.IsUsable(); }
    Bounds WorldBounds() const;
};

}  // namespace pelto
