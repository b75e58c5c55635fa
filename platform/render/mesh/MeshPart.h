#pragma once

#include "platform/render/mesh/MeshCopies.h"
#include "platform/render/mesh/Shapes.h"

namespace pelto {

/// How a part is finished. A group hands its style down as the default of its parts.
struct MeshStyle {
    Color color;
    std::optional<Color> top;
    float shade = 1;
    float vary = 0;
    Pattern pattern = Pattern::Unset;
    float patternScale = 1;
    float gloss = 0;
    float glow = 0;
    std::optional<bool> flat;
    int slot = 0;
    float bevel = 0.05f;
    std::optional<int> sides;
    bool fixedBevel = false;

    void Describe(Fields& fields);
};

/// One entry of a mesh description, as read: a shape or a group, with its place, style and copies.
struct MeshPart {
    std::optional<Vec3> box;
    std::optional<Vec2> cylinder;
    std::vector<float> cone;
    std::optional<Vec3> sphere;
    std::optional<Vec2> capsule;
    std::optional<Vec2> torus;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    std::optional<Vec3> rock;
    std::vector<std::vector<float>> tube;
    std::optional<Vec2> plane;
    std::string mesh;
    Json parts;

    Vec2 taper{1};
    float arc = 360;
    float depth = 1;
    int round = 0;
    int seed = 1;
    float rough = 0.25f;
    float radius = 0.1f;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    MeshStyle style;
    MeshCopies copies;

    void Describe(Fields& fields);

    /// Its own shape, painted but not yet placed. Empty for a group.
    Mesh BuildShape() const;

private:
    Surface MakeSurface() const;
    Surface MakeTurnedSurface() const;
    Surface MakeTube() const;
    Contour Profile() const;
    void Paint(Surface& surface) const;
    int Sides(int fallback) const;
    bool IsFlat() const { return style.flat.value_or(rock.has_value()); }
};

}  // namespace pelto
