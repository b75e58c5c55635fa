#pragma once

#include <map>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"

namespace pelto {

class Outline;

/// One appearance of a mesh, as the shaders read it.
struct MeshInstance {
    glm::mat3x4 toWorld;  ///< The rows of the matrix.
    Color color;
    Vec3 emission;
    float gloss = 0;
    float pattern = 0;
    float patternScale = 1;
    float seed = 0;      ///< Shifts the pattern, so that no two blocks look alike.
    float coverage = 1;  ///< 0 adds its light to what is behind.
    float unlit = 0;
    float fog = 1;
    float shadowed = 1;
    float doubleSided = 0;

    MeshInstance(const Mat4& matrix, const Material& material, const Color& tint);

    Mat4 Matrix() const { return Mat4(glm::transpose(toWorld)); }
    bool IsSeeThrough() const { return color.a < 1 || coverage < 1; }
    bool NeedsBothSides() const { return doubleSided > 0 || glm::determinant(glm::mat3(toWorld)) < 0; }
};

/// Consecutive sections of a slot of a mesh.
struct SectionRange {
    static constexpr int All = -1;

    int first = 0;
    int count = All;

    auto operator<=>(const SectionRange&) const = default;
};

/// Instances that go in one draw call.
struct MeshBatch {
    static constexpr int AllSlots = -1;

    const Mesh* mesh = nullptr;
    int slot = 0;
    bool bothSides = false;
    Bounds bounds;
    std::vector<MeshInstance> instances;
    SectionRange sections;  ///< Of `slot`, unless that is `AllSlots`.
};

/// Batches in the order in which their meshes were first met.
class MeshBatches {
public:
    std::vector<MeshBatch> list;

    void Add(const Mesh& mesh, int slot, const MeshInstance& instance, const Bounds& bounds,
             SectionRange sections = {});
    /// Takes out the batches that are too small to be worth a draw call each. Nothing can be added afterwards.
    std::vector<MeshBatch> TakeSmall();

private:
    std::map<std::tuple<const Mesh*, int, bool, SectionRange>, size_t> _index;
};

/// All that one camera draws in one frame, gathered from the renderers.
class DrawList {
public:
    /// Something drawn over the solid world: a renderer that paints itself, or else a see-through mesh.
    struct Blended {
        const Renderer* renderer;
        float depth;
        MeshBatch batch;  ///< Without a mesh for one that paints.
    };
    struct Caster {
        const Mesh* mesh;
        MeshInstance instance;
        Bounds bounds;
    };

    explicit DrawList(const View& view) : view(view) {}

    const View view;
    MeshBatches solid;
    std::vector<MeshBatch> smallSolids;  ///< Taken out of `solid` by `Sort`.
    MeshBatches rims;                    ///< Drawn over `solid`, without hiding anything.
    MeshBatches outlined;                ///< Drawn over `rims`.
    std::vector<Blended> blended;
    std::vector<Caster> casters;  ///< Also those out of view.

    void AddPainted(const Renderer& renderer, const Vec3& centre);
    void AddMesh(const Renderer& renderer, const Mesh& mesh, int slot, const MeshInstance& instance,
                 const Bounds& bounds, const Outline* outline = nullptr, SectionRange sections = {});
    /// Solid batches from near to far, which spares hidden pixels; blended things in their drawing order.
    void Sort();

private:
    void AddRim(const Mesh& mesh, int slot, MeshInstance instance, const Bounds& bounds, const Outline& outline,
                SectionRange sections);
};

}  // namespace pelto
