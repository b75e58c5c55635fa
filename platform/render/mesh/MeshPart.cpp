/*
 * Turns the fields of one part into a painted mesh. BuildShape has MakeSurface choose the shape,
 * then flattens it, lays on the pattern and paints it, in that order, as each step works on what
 * the earlier ones left. Round shapes first become a profile, a line in the plane of radius and
 * height that Shapes::Lathe turns about the y axis. Outlines and profiles are handed on
 * counter-clockwise, because their outward side depends on it.
 */
#include "platform/render/mesh/MeshPart.h"

namespace pelto {
namespace {

constexpr int RoundSides = 16;
constexpr int SlimSides = 8;
constexpr int MostRounding = 4;
constexpr int MostSlots = 8;

// Adds both ends of the arc, so `steps` + 1 points; `steps` must be above 0.
void AppendArc(std::vector<Vec2>& points, const Vec2& centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

/// A line of arcs about points of the segment between `low` and `high`, with their true normals.
Contour RoundContour(const std::vector<Vec2>& points, const Vec2& low, const Vec2& high) {
    Contour contour = MakeContour(points, false, 0);
    for (ContourSpan& span : contour) {
        for (ContourSpan::End* end : {&span.from, &span.to}) {
            // Clamping each coordinate finds the nearest point of the segment only because `low`
            // and `high` differ in y alone. The point must not lie on the segment, or there is no
            // direction to normalize.
            end->normal = glm::normalize(end->point - glm::clamp(end->point, low, high));
        }
    }
    return contour;
}

Contour CapsuleProfile(float radius, float height, int sides) {
    // Half the length of the straight part. A height below twice the radius gives 0, and the
    // capsule becomes a ball.
    const Vec2 top{0, std::max(0.0f, height / 2 - radius)};
    std::vector<Vec2> points;
    // With 16 sides each quarter circle has 4 steps of 22.5 degrees.
    AppendArc(points, -top, radius, -90, 0, std::max(2, sides / 4));
    AppendArc(points, top, radius, 0, 90, std::max(2, sides / 4));
    return RoundContour(points, -top, top);
}

Contour TorusProfile(float radius, float tubeRadius, int sides) {
    const Vec2 centre{radius, 0};
    std::vector<Vec2> points;
    AppendArc(points, centre, tubeRadius, -180, 180, std::max(6, sides / 2));
    // The sines of -180 and 180 degrees differ by rounding. An exact copy closes the loop, and the
    // end faces of a partial turn find the closing point by exact comparison.
    points.back() = points.front();
    return RoundContour(points, centre, centre);
}

Contour ConeProfile(float radius, float height, float topRadius, float bevel) {
    const float half = height / 2;
    // Starting and ending on the axis gives the shape its bottom and top. A cylinder is the case
    // of equal radii.
    return MakeContour({{0, -half}, {radius, -half}, {topRadius, half}, {0, half}}, false, bevel);
}

/// Patterns without rows or grain, which look best laid on from three sides.
bool IsFreeForm(Pattern pattern) {
    // Depends on the order of the enumerators: a pattern placed between these two counts as
    // free-form as well.
    return pattern >= Pattern::Grass && pattern <= Pattern::Rock;
}

}  // namespace

void MeshStyle::Describe(Fields& fields) {
    fields("color", color);
    fields("top", top);
    fields("shade", shade);
    fields("vary", vary);
    fields("pattern", pattern);
    fields("patternScale", patternScale);
    fields("gloss", gloss);
    fields("glow", glow);
    fields("flat", flat);
    fields("slot", slot);
    fields("bevel", bevel);
    fields("sides", sides);
    fields("fixedBevel", fixedBevel);
}

void MeshPart::Describe(Fields& fields) {
    fields("box", box);
    fields("cylinder", cylinder);
    fields("cone", cone);
    fields("sphere", sphere);
    fields("capsule", capsule);
    fields("torus", torus);
    fields("lathe", lathe);
    fields("extrude", extrude);
    fields("rock", rock);
    fields("tube", tube);
    fields("plane", plane);
    fields("mesh", mesh);
    fields("parts", parts);
    fields("taper", taper);
    fields("arc", arc);
    fields("depth", depth);
    fields("round", round);
    fields("seed", seed);
    fields("rough", rough);
    fields("radius", radius);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    // Style and copies are read from the same object as the part, so field names must differ
    // across all three.
    style.Describe(fields);
    copies.Describe(fields);
}

Mesh MeshPart::BuildShape() const {
    Surface surface = MakeSurface();
    // This is the normal way out for a group, which has no shape of its own.
    if (surface.corners.empty()) {
        return {};
    }
    if (IsFlat()) {
        surface.Flatten();
    }
    if (IsFreeForm(style.pattern)) {
        surface.ProjectPatterns();
    }
    Paint(surface);
    return surface.ToMesh(std::clamp(style.slot, 0, MostSlots - 1));
}

int MeshPart::Sides(int fallback) const {
    return std::clamp(style.sides.value_or(fallback), 3, 128);
}

Surface MeshPart::MakeSurface() const {
    const float bevel = std::max(style.bevel, 0.0f);
    // The first shape that is set wins, in the order of these tests. With none set, the empty
    // profile makes Lathe return an empty surface.
    if (box) {
        return Shapes::Box(glm::abs(*box), bevel, taper);
    }
    if (plane) {
        return Shapes::Plane(*plane);
    }
    if (!extrude.empty()) {
        return Shapes::Extrusion(RoundCorners(extrude, true, std::min(round, MostRounding)), std::abs(depth), bevel);
    }
    if (rock) {
        return Shapes::Rock(glm::max(*rock, 0.001f), Sides(SlimSides), rough, seed, IsFlat());
    }
    return tube.empty() ? MakeTurnedSurface() : MakeTube();
}

Surface MeshPart::MakeTube() const {
    std::vector<Vec4> points;
    // Copied, because it is padded here: [1, 2] becomes the point (1, 2, 0) with the default
    // radius. A fourth number sets the radius at that point.
    for (std::vector<float> numbers : tube) {
        numbers.resize(std::max<size_t>(numbers.size(), 3));
        points.emplace_back(numbers[0], numbers[1], numbers[2], numbers.size() > 3 ? numbers[3] : radius);
    }
    return Shapes::Tube(RoundCorners(points, false, std::min(round, MostRounding)), Sides(SlimSides));
}

Surface MeshPart::MakeTurnedSurface() const {
    const bool patterned = style.pattern != Pattern::None && style.pattern != Pattern::Unset && !sphere;
    Surface surface = Shapes::Lathe(Profile(), {Sides(RoundSides), std::clamp(arc, 1.0f, 360.0f), patterned});
    if (sphere) {
        // The profile of a sphere is a ball of radius 1, so the numbers of `sphere` are its radii
        // along the three axes.
        surface.Scale(glm::max(*sphere, 0.001f));
    }
    return surface;
}

Contour MeshPart::Profile() const {
    if (cylinder) {
        return ConeProfile(cylinder->x, cylinder->y, cylinder->x, style.bevel);
    }
    if (cone.size() >= 2) {
        // Without a third number the top radius is 0 and the cone ends in a point.
        return ConeProfile(cone[0], cone[1], cone.size() > 2 ? cone[2] : 0, style.bevel);
    }
    if (sphere) {
        return CapsuleProfile(1, 2, Sides(RoundSides));
    }
    if (capsule) {
        return CapsuleProfile(capsule->x, capsule->y, Sides(RoundSides));
    }
    if (torus) {
        return TorusProfile(torus->x, torus->y, Sides(RoundSides));
    }
    std::vector<Vec2> points = RoundCorners(lathe, false, std::min(round, MostRounding));
    std::vector<Vec2> solid = points;
    if (!points.empty()) {
        // Closes the line along the axis, just to learn which way it runs. (1, -1), (1, 1)
        // encloses a positive area and is kept; the same line from top to bottom is reversed.
        solid.insert(solid.end(), {{0, points.back().y}, {0, points.front().y}});
    }
    if (SignedArea(solid) < 0) {
        std::ranges::reverse(points);
    }
    return MakeContour(points, false, 0);
}

void MeshPart::Paint(Surface& surface) const {
    const Bounds extent = surface.Extent();
    for (MeshVertex& vertex : surface.corners) {
        // Measured before the part is placed, so the blend towards `top` follows the shape's own
        // height and turns with it.
        const float height = InverseLerp(extent.min.y, extent.max.y, vertex.position.y);
        const Color color = Lerp(style.color, style.top.value_or(style.color), height);
        vertex.color *= Vec3(color.r, color.g, color.b) * style.shade;
        // A pattern that was set while the shape was made is kept.
        if (vertex.pattern == static_cast<float>(Pattern::Unset)) {
            vertex.pattern = static_cast<float>(style.pattern);
        }
        vertex.patternScale = std::max(style.patternScale, 0.01f);
        vertex.gloss = style.gloss;
        vertex.glow = style.glow;
        vertex.inset = style.fixedBevel ? vertex.inset : Vec3();
    }
}

}  // namespace pelto
