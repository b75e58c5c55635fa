/*
 * Builds the surfaces of turned shapes, tubes and rocks. Turner carries a profile round the y axis
 * in steps, and closes the cut faces if the turn is not full. A tube is a row of vertex rings
 * joined side by side and capped. A rock starts as a cube grid, is pushed onto a bumpy ball by
 * Lump, and is then fitted to its size. On walls and tubes the pattern coordinates are centred on
 * 0, so they run between minus and plus the extent stored beside them.
 */
#include "platform/base/Random.h"
#include "platform/render/Noise.h"
#include "platform/render/mesh/Shapes.h"

namespace pelto {
namespace {

/// In `MeshVertex::extent`, marks a face that wraps round its shape.
constexpr float RoundFace = -1;

float LengthOf(const ContourSpan& span) {
    return Length(span.to.point - span.from.point);
}
bool IsLevel(const ContourSpan& span) {
    // True for spans that rise by less than a tenth of their length, about 6 degrees, such as the
    // ends of a cylinder. They take their pattern from above and do not count as wall.
    return std::abs(span.to.point.y - span.from.point.y) < 0.1f * LengthOf(span);
}

class Turner {
public:
    // Keeps a reference to the profile, which must outlive the Turner. It must not be empty and
    // needs a point off the axis, since the largest radius is a divisor later.
    Turner(const Contour& profile, const Shapes::Turning& turning) : _profile(profile), _turning(turning) {
        _box = Bounds::Around({0, profile.front().from.point.y, 0}, {});
        for (const ContourSpan& span : profile) {
            for (const Vec2& point : {span.from.point, span.to.point}) {
                // Around takes full sizes, hence the 2; `_box.max.x` ends up as the largest
                // radius.
                _box.Include(Bounds::Around({0, point.y, 0}, Vec3(2, 0, 2) * std::abs(point.x)));
            }
            _wallLength += IsLevel(span) ? 0 : LengthOf(span);
        }
        // A part turn gets its share of the sides, rounded up: 16 sides over 100 degrees give 5
        // steps.
        _steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(turning.sides) * turning.arc / 360)));
    }

    Surface Make() {
        // Starts half the wall below 0 and advances in step with `_wallLength`, so v ends at plus
        // half.
        float climbed = -_wallLength / 2;
        for (const ContourSpan& span : _profile) {
            AddSpan(span, climbed);
            climbed += IsLevel(span) ? 0 : LengthOf(span);
        }
        if (_turning.arc < 360) {
            AddEnd(0, -1);
            AddEnd(_steps, 1);
        }
        return std::move(_surface);
    }

private:
    float AngleAt(int step) const {
        return glm::radians(_turning.arc) * static_cast<float>(step) / static_cast<float>(_steps);
    }

    static Vec3 Turned(const Vec2& point, float angle) {
        return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
    }

    MeshVertex At(const ContourSpan& span, float climbed, float share, int step) const {
        const float angle = AngleAt(step);
        MeshVertex vertex{.position = Turned(glm::mix(span.from.point, span.to.point, share), angle),
                          .normal = Normalized(Turned(glm::mix(span.from.normal, span.to.normal, share), angle)),
                          .inset = Turned(glm::mix(span.from.inset, span.to.inset, share), angle)};
        if (IsLevel(span)) {
            ProjectPattern(vertex, 1, _box);
        } else {
            // A quarter turn ahead of the radius is the tangent, the way in which the angle grows.
            vertex.uAxis = Turned({1, 0}, angle + Pi / 2);
            vertex.vAxis = Normalized(Turned(span.to.point - span.from.point, angle));
            // The largest radius is used at every height, so u covers the same range all the way
            // up and pattern lines run straight along the wall.
            vertex.uv = {(angle - Pi) * _box.max.x, climbed + LengthOf(span) * share};
            vertex.extent = {Pi * _box.max.x, _wallLength / 2, RoundFace};
        }
        if (span.isBevel) {
            WearEdge(vertex, Length(span.from.inset));
        }
        return vertex;
    }

    void AddSpan(const ContourSpan& span, float climbed) {
        const float narrowing = std::abs(span.to.point.x - span.from.point.x) / _box.max.x;
        // Where a wall narrows, u is squeezed unevenly over the two triangles of a quad; shorter
        // bands reduce that. A cone from full radius to a point gets 7 bands, a straight wall 1.
        const int bands = _turning.patterned && !IsLevel(span) ? 1 + static_cast<int>(narrowing * 6) : 1;
        for (int band = 0; band < bands; ++band) {
            const float low = static_cast<float>(band) / static_cast<float>(bands);
            const float high = static_cast<float>(band + 1) / static_cast<float>(bands);
            for (int step = 0; step < _steps; ++step) {
                _surface.AddQuad(At(span, climbed, low, step), At(span, climbed, low, step + 1),
                                 At(span, climbed, high, step + 1), At(span, climbed, high, step));
            }
        }
    }

    void AddEnd(int step, float facing) {
        std::vector<Vec2> outline{_profile.front().from.point};
        for (const ContourSpan& span : _profile) {
            // A closed profile such as a torus comes back to its first point, which must not enter
            // the outline twice.
            if (span.to.point != outline.front()) {
                outline.push_back(span.to.point);
            }
        }
        const auto at = [&](size_t index) {
            MeshVertex vertex{.position = Turned(outline[index], AngleAt(step)),
                              .normal = Turned({facing, 0}, AngleAt(step) + Pi / 2)};
            ProjectPattern(vertex, DominantAxis(vertex.normal), _box);
            return vertex;
        };
        for (const auto& [a, b, c] : Triangulate(outline)) {
            _surface.AddTriangle(at(a), at(b), at(c));
        }
    }

    const Contour& _profile;
    Shapes::Turning _turning;
    Bounds _box;
    float _wallLength = 0;
    int _steps = 1;
    Surface _surface;
};

using Ring = std::vector<MeshVertex>;

std::vector<Ring> TubeRings(const std::vector<Vec4>& points, int sides) {
    float length = 0;
    float widest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        length += i > 0 ? Distance(points[i - 1], points[i]) : 0;
        widest = std::max(widest, points[i].w);
    }
    std::vector<Ring> rings(points.size());
    Quat frame;
    float travelled = -length / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 here = points[i];
        const Vec3 before = points[i > 0 ? i - 1 : i];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        // The mean of the directions in and out, so a ring at a bend stands halfway between both.
        // At either end one difference is zero and the other alone gives the direction.
        const Vec3 heading = Normalized(Normalized(here - before) + Normalized(after - here));
        // Turns the previous frame by just what the bend needs. Building each frame anew could
        // twist neighbouring rings against each other, and vertices with the same index would no
        // longer line up.
        frame = FromToRotation(frame * Axis::Up, heading) * frame;
        travelled += Distance(before, here);
        // The last vertex repeats the first position with u a full turn further on, so the last
        // quad does not run back across the whole pattern.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 outward = frame * Vec3(std::cos(angle), 0, std::sin(angle));
            rings[i].push_back({.position = here + outward * points[i].w,
                                .normal = outward,
                                .uv = {(angle - Pi) * widest, travelled},
                                .uAxis = glm::cross(outward, heading),
                                .vAxis = heading,
                                .extent = {Pi * widest, length / 2, RoundFace}});
        }
    }
    return rings;
}

// Takes the ring by value, because the cap needs other normals than the wall at the same points.
void CapTube(Surface& surface, Ring ring, const Vec3& centre, float facing) {
    for (MeshVertex& vertex : ring) {
        vertex.normal = vertex.vAxis * facing;
    }
    MeshVertex middle = ring.front();
    middle.position = centre;
    for (size_t side = 0; side + 1 < ring.size(); ++side) {
        surface.AddTriangle(middle, ring[side], ring[side + 1]);
    }
}

/// A ball with a few broad bumps.
class Lump {
public:
    Lump(float roughness, int seed) : _roughness(roughness) {
        RandomStream random(static_cast<std::uint64_t>(seed) * 7919 + 1);
        for (Vec4& wave : _waves) {
            const Vec3 direction = random.OnSphere();
            const float frequency = random.Range(2.5f, 6.0f);
            wave = {direction * frequency, random.Range(0.0f, 2 * Pi)};
        }
    }

    // Expects a unit direction. Six waves of a quarter of the roughness each keep the radius
    // within 1.5 times the roughness of 1, so 0.25 gives 0.625 to 1.375.
    MeshVertex Towards(const Vec3& direction) const {
        float radius = 1;
        Vec3 slope;
        for (const Vec4& wave : _waves) {
            const float phase = glm::dot(Vec3(wave), direction) + wave.w;
            radius += _roughness * WaveShare * std::sin(phase);
            slope += _roughness * WaveShare * std::cos(phase) * Vec3(wave);
        }
        // Only the part of the slope along the ball tilts the surface, so the part along
        // `direction` is removed before the normal is formed.
        slope -= direction * glm::dot(slope, direction);
        return {.position = direction * radius, .normal = Normalized(direction * radius - slope)};
    }

private:
    static constexpr float WaveShare = 0.25f;

    float _roughness;
    std::array<Vec4, 6> _waves;
};

}  // namespace

Surface Shapes::Lathe(const Contour& profile, const Turning& turning) {
    // Also false for an empty profile, which keeps Turner from reading a first span that is not
    // there.
    const bool hasWidth = std::ranges::any_of(
        profile, [](const ContourSpan& span) { return span.from.point.x > 0 || span.to.point.x > 0; });
    return hasWidth ? Turner(profile, turning).Make() : Surface();
}

Surface Shapes::Tube(const std::vector<Vec4>& points, int sides) {
    Surface surface;
    if (points.size() < 2) {
        return surface;
    }
    const std::vector<Ring> rings = TubeRings(points, sides);
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            surface.AddQuad(rings[i][side], rings[i][side + 1], rings[i + 1][side + 1], rings[i + 1][side]);
        }
    }
    CapTube(surface, rings.front(), points.front(), -1);
    CapTube(surface, rings.back(), points.back(), 1);
    return surface;
}

Surface Shapes::Rock(const Vec3& size, int sides, float roughness, int seed, bool jagged) {
    const Lump lump(roughness, seed);
    // Cells along one edge of the cube: 8 sides give 3 when jagged and 4 when smooth.
    const int cells = std::max(1, jagged ? (sides + 1) / 3 : sides / 2);
    const auto at = [&](int axis, int side, int u, int v) {
        glm::ivec3 node;
        node[axis] = side * cells;
        node[(axis + 1) % 3] = u;
        node[(axis + 2) % 3] = v;
        // Depends only on the node, the salt and the seed, so faces that share a node move it
        // alike and no crack opens. At most 128 sides make 43 cells, so the factor of 97 keeps the
        // nodes distinct.
        const auto jitter = [&](int salt) { return HashNoise(node.x + 97 * node.z, node.y + 97 * salt, seed) - 0.5f; };
        const Vec3 shift = jagged ? Vec3(jitter(0), jitter(1), jitter(2)) * 0.55f : Vec3();
        return lump.Towards(Normalized(Vec3(node) + shift - static_cast<float>(cells) / 2));
    };
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        // Counts through the grid row by row: the remainder is the column and the quotient the
        // row.
        for (int cell = 0; cell < cells * cells; ++cell) {
            const auto corner = [&](int du, int dv) {
                return at(face / 2, face % 2, cell % cells + du, cell / cells + dv);
            };
            surface.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        }
    }
    // The bumps move the middle and change the size. Centring comes first, then the scale brings
    // the rock to exactly `size`, and the patterns are laid on the final positions.
    const Bounds extent = surface.Extent();
    for (MeshVertex& corner : surface.corners) {
        corner.position -= extent.Center();
    }
    surface.Scale(size / extent.Size());
    surface.ProjectPatterns();
    return surface;
}

}  // namespace pelto
