/*
 * Builds bevelled boxes, flat planes and outlines extruded along z. Boxes and extrusions each have
 * a maker that fixes its bounds and bevel on construction, collects its pieces in one surface and
 * then moves that surface out, so a maker serves for a single call of Make. Flat parts are drawn
 * in by the bevel, and narrow strips close the gaps between them. Vertices keep in `inset` how far
 * the bevel moved them from the sharp shape.
 */
#include "platform/render/mesh/Shapes.h"

namespace pelto {
namespace {

// Opposite bevels share a side, so at this limit 40 percent of a box's shortest side stays flat
// between them.
constexpr float LargestBevelShare = 0.3f;

class BoxMaker {
public:
    BoxMaker(const Vec3& size, float bevel)
        : _box(Bounds::Around({}, size)),
          _bevel(std::min(bevel, LargestBevelShare * std::min({size.x, size.y, size.z}))) {}

    Surface Make() {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                AddFace(axis, side);
                AddEdge(axis, side, -1);
                AddEdge(axis, side, 1);
            }
        }
        // Each bit picks the sign on one axis, so 5 gives (1, -1, 1). With a bevel of 0 the three
        // points coincide.
        for (int bits = 0; bits < 8; ++bits) {
            const Vec3 corner{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
            _surface.AddTriangle(OnEdge(corner, 0, 2), OnEdge(corner, 1, 2), OnEdge(corner, 2, 2));
        }
        return std::move(_surface);
    }

private:
    /// The corner with these signs on `axis` and the two axes after it.
    static Vec3 Corner(int axis, float first, float second, float third) {
        Vec3 corner;
        corner[axis] = first;
        corner[(axis + 1) % 3] = second;
        corner[(axis + 2) % 3] = third;
        return corner;
    }

    MeshVertex OnFace(const Vec3& corner, int axis) const {
        // The corner is drawn in along the two axes other than `axis`. In a box of size 2 with a
        // bevel of 0.1, corner (1, 1, 1) on axis 0 lands at (1, 0.9, 0.9) with an inset of (0,
        // -0.1, -0.1).
        MeshVertex vertex{.normal = glm::mat3(1)[axis] * corner[axis], .inset = -corner * _bevel};
        vertex.inset[axis] = 0;
        vertex.position = corner * _box.max + vertex.inset;
        ProjectPattern(vertex, axis, _box);
        return vertex;
    }

    MeshVertex OnEdge(const Vec3& corner, int axis, int patternAxis) const {
        MeshVertex vertex = OnFace(corner, axis);
        WearEdge(vertex, _bevel);
        // The pattern is tested only after WearEdge has run. The projection made by OnFace is then
        // replaced, along axis 2 for a bare vertex whatever `patternAxis` says.
        const bool bare = vertex.pattern == static_cast<float>(Pattern::None);
        ProjectPattern(vertex, bare ? 2 : patternAxis, _box);
        return vertex;
    }

    void AddFace(int axis, float side) {
        const auto at = [&](float a, float b) { return OnFace(Corner(axis, side, a, b), axis); };
        _surface.AddQuad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
    }

    // Bridges the face on `axis` and a face on the axis after it. Looking only at the next axis
    // brings up each edge once: 3 axes, 2 sides and 2 next sides make 12.
    void AddEdge(int axis, float side, float nextSide) {
        const int next = (axis + 1) % 3;
        const auto at = [&](float end, int face) { return OnEdge(Corner(axis, side, nextSide, end), face, axis); };
        _surface.AddQuad(at(-1, axis), at(1, axis), at(1, next), at(-1, next));
    }

    Bounds _box;
    float _bevel;
    Surface _surface;
};

// Scales x and z by a factor that runs from 1 at the bottom to `taper` at the top. The surface
// must be centred on y = 0.
void Taper(Surface& surface, float height, const Vec2& taper) {
    const Vec2 slope = (taper - 1.0f) / height;
    for (MeshVertex& vertex : surface.corners) {
        const Vec2 wide{vertex.position.x, vertex.position.z};
        const Vec2 narrow = wide * (1.0f + slope * (vertex.position.y + height / 2));
        // Tilts the normal with the wall. A taper of 0.5 over a height of 2 has a slope of -0.25,
        // so at x = 1 the normal (1, 0, 0) becomes (1, 0.25, 0) before it is normalized.
        vertex.normal.y -= glm::dot(Vec2(vertex.normal.x, vertex.normal.z), slope * wide);
        vertex.normal = Normalized(vertex.normal);
        const Vec3 shift{narrow.x - wide.x, 0, narrow.y - wide.y};
        vertex.position += shift;
        vertex.uv += Vec2(glm::dot(shift, vertex.uAxis), glm::dot(shift, vertex.vAxis));
    }
}

class Extruder {
public:
    Extruder(const std::vector<Vec2>& outline, float depth, float bevel) : _halfDepth(depth / 2) {
        _box = Bounds::Around(Vec3(outline.front(), 0), {0, 0, depth});
        for (const Vec2& point : outline) {
            _box.Include(Vec3(point, 0));
        }
        _bevel = std::min(bevel, LargestBevelShare * std::min({_box.Size().x, _box.Size().y, depth}));
        _contour = MakeContour(outline, true, _bevel);
    }

    Surface Make() {
        for (size_t i = 0; i < _contour.size(); ++i) {
            AddSide(_contour[i]);
            AddRim(i, -1);
            AddRim(i, 1);
        }
        AddCap(-1);
        AddCap(1);
        return std::move(_surface);
    }

private:
    MeshVertex OnSide(const ContourSpan::End& end, float side) const {
        return {.position = {end.point, side * (_halfDepth - _bevel)},
                .normal = {end.normal, 0},
                .inset = {end.inset, -side * _bevel}};
    }

    /// Where span `index` starts, drawn in from the outline to make room for the rim.
    MeshVertex OnCap(size_t index, float side) const {
        // The right-hand side of a span, which is outward only if the outline runs
        // counter-clockwise. The span must have some length.
        const auto outward = [](const ContourSpan& span) {
            const Vec2 direction = glm::normalize(span.to.point - span.from.point);
            return Vec2(direction.y, -direction.x);
        };
        const ContourSpan& span = _contour[index % _contour.size()];
        const Vec2 before = outward(_contour[(index + _contour.size() - 1) % _contour.size()]);
        // Moving a corner by this vector moves both its edges out by 1: the normals (1, 0) and (0,
        // -1) give (1, -1). The floor of 0.5 keeps the vector at most 2 long at sharp points and
        // prevents a division by 0 where the outline doubles back.
        const Vec2 mitre = (before + outward(span)) / std::max(0.5f, 1 + glm::dot(before, outward(span)));
        const Vec2 shift = -mitre * _bevel * 0.7f;
        MeshVertex vertex{.position = {span.from.point + shift, side * _halfDepth},
                          .normal = {0, 0, side},
                          .inset = {span.from.inset + shift, 0}};
        ProjectPattern(vertex, 2, _box);
        return vertex;
    }

    void AddSide(const ContourSpan& span) {
        const Vec3 along{span.to.point - span.from.point, 0};
        const bool curved = span.from.normal != span.to.normal;
        const auto at = [&](const ContourSpan::End& end, float side) {
            MeshVertex vertex = OnSide(end, side);
            ProjectPattern(vertex, std::abs(along.x) > std::abs(along.y) ? 1 : 0, _box);
            // A straight slope, as of a roof, gets a pattern of its own that runs up it.
            if (!curved && along.x != 0 && along.y != 0) {
                vertex.uAxis = Axis::Forward;
                // The sign makes the axis point up whichever way the span runs. Between (0, 0) and
                // (3, 4) it is (0.6, 0.8), and v goes from -2.5 to 2.5, which matches the extent
                // below.
                vertex.vAxis = Normalized(along) * std::copysign(1.0f, along.y);
                const Vec3 middle{(span.from.point + span.to.point) / 2.0f, 0};
                vertex.uv = {vertex.position.z, glm::dot(vertex.position - middle, vertex.vAxis)};
                vertex.extent = {_halfDepth, Length(along) / 2, 0};
            }
            if (span.isBevel) {
                WearEdge(vertex, _bevel);
            }
            return vertex;
        };
        _surface.AddQuad(at(span.from, -1), at(span.to, -1), at(span.to, 1), at(span.from, 1));
    }

    // The inner corners come from OnCap at this index and the next, so neighbouring rims and the
    // cap meet in the same points.
    void AddRim(size_t index, float side) {
        std::array rim{OnSide(_contour[index].from, side), OnSide(_contour[index].to, side), OnCap(index + 1, side),
                       OnCap(index, side)};
        for (MeshVertex& vertex : rim) {
            ProjectPattern(vertex, 2, _box);
            WearEdge(vertex, _bevel);
        }
        _surface.AddQuad(rim[0], rim[1], rim[2], rim[3]);
    }

    void AddCap(float side) {
        std::vector<Vec2> outline;
        // One point is taken per span, so the indices from Triangulate are also span indices for
        // OnCap.
        for (const ContourSpan& span : _contour) {
            outline.push_back(span.from.point);
        }
        for (const auto& [a, b, c] : Triangulate(outline)) {
            _surface.AddTriangle(OnCap(a, side), OnCap(b, side), OnCap(c, side));
        }
    }

    float _halfDepth;
    float _bevel = 0;
    Bounds _box;
    Contour _contour;
    Surface _surface;
};

}  // namespace

Surface Shapes::Box(const Vec3& size, float bevel, const Vec2& taper) {
    Surface surface = BoxMaker(size, bevel).Make();
    // Taper divides by the height. The floor of 0.01 keeps the top from shrinking to nothing or
    // turning inside out.
    if (taper != Vec2(1) && size.y > 0) {
        Taper(surface, size.y, glm::max(taper, 0.01f));
    }
    return surface;
}

Surface Shapes::Plane(const Vec2& size) {
    const auto at = [&](float x, float z) { return MeshVertex{.position = {x * size.x / 2, 0, z * size.y / 2}}; };
    Surface surface;
    surface.AddTriangle(at(-1, -1), at(1, 1), at(1, -1));
    surface.AddTriangle(at(1, 1), at(-1, -1), at(-1, 1));
    surface.ProjectPatterns();
    return surface;
}

Surface Shapes::Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    if (outline.size() < 3) {
        return {};
    }
    // Left clockwise, the outline would have its caps pushed outward by the bevel instead of
    // inward.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    return Extruder(outline, depth, bevel).Make();
}

}  // namespace pelto
