#pragma once

#include "platform/render/mesh/Contour.h"
#include "platform/render/mesh/Surface.h"

/// The shapes that meshes are put together from, white and centred on the origin.
namespace pelto::Shapes {

/// `taper` is the size of the top against the bottom, in x and z.
Surface Box(const Vec3& size, float bevel, const Vec2& taper);
/// Vertices 1 and 3 are its far edge.
Surface Plane(const Vec2& size);
Surface Extrusion(std::vector<Vec2> outline, float depth, float bevel);

struct Turning {
    int sides = 16;
    float arc = 360;
    /// Cuts slopes into bands, without which a pattern zigzags where the radius changes.
    bool patterned = false;
};
Surface Lathe(const Contour& profile, const Turning& turning);
/// Points are (x, y, z, radius).
Surface Tube(const std::vector<Vec4>& points, int sides);
Surface Rock(const Vec3& size, int sides, float roughness, int seed, bool jagged);

}  // namespace pelto::Shapes
