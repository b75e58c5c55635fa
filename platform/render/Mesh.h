#pragma once

#include <cstdint>
#include <span>

#include "platform/data/ReadContext.h"
#include "platform/data/Resource.h"
#include "platform/math/Math.h"
#include "platform/render/Pattern.h"

namespace pelto {

struct MeshBuffers;

struct MeshVertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Vec3 color{1};
    /// The part of `position` that the object's scale leaves alone, which keeps a bevel's width.
    Vec3 inset;

    Vec2 uv;  ///< From the middle of its face, in the mesh's units along `uAxis` and `vAxis`.
    float pattern = static_cast<float>(Pattern::Unset);
    float patternScale = 1;
    Vec3 uAxis = Axis::Right;
    Vec3 vAxis = Axis::Forward;
    /// Half the face's size along the two axes, and half the depth behind it; a negative depth marks a round face.
    Vec3 extent{1, 1, 0};

    float gloss = 0;
    float glow = 0;
};

/// Coloured triangles, grouped by material slot. A front face is clockwise. README.md describes the JSON form.
class Mesh final : public Resource {
public:
    using Indices = std::vector<std::uint32_t>;

    static constexpr std::string_view Folder = "Meshes";
    static std::shared_ptr<Mesh> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Mesh> FromJson(const Json& json, ReadContext& context);

    const std::vector<MeshVertex>& Vertices() const {
        Restore();
        return _vertices;
    }
    /// For changing them now; ask again for the next change.
    std::vector<MeshVertex>& EditVertices();
    std::vector<Vec3> Positions() const;
    /// Moves the vertices, or adds plain white ones.
    void SetPositions(std::span<const Vec3> positions);

    int SlotCount() const {
        Restore();
        return static_cast<int>(_slots.size());
    }
    /// Three indices a triangle.
    const Indices& Triangles(int slot = 0) const;
    void SetTriangles(Indices indices, int slot = 0);
    int TriangleCount() const;

    /// Adds another mesh under a transform, slot for slot.
    void Append(const Mesh& other, const Mat4& transform);
    /// The same, but into an empty mesh it moves the other's triangles instead of copying them, and leaves it empty.
    void Append(Mesh&& other, const Mat4& transform);
    /// Lays patterns on each vertex along the axis that its normal is nearest to.
    void ProjectPatterns();

    const Bounds& LocalBounds() const;

    /// A run of one slot's triangles and the box round them. A large slot is cut into several, so that a wide mesh of
    /// scenery need not be drawn where it lies out of sight.
    struct Section {
        size_t first = 0;  ///< Of the slot's indices.
        size_t count = 0;
        Bounds bounds;
    };
    /// In the order of the slot's triangles; for a slot that is not large, a single one in the bounds of the whole
    /// mesh.
    const std::vector<Section>& Sections(int slot) const;

    /// Its copy on the graphics card, which is dropped at every change.
    std::shared_ptr<MeshBuffers>& Buffers() const { return _buffers; }
    /// Different after every change, and for every mesh.
    std::uint64_t Revision() const { return _revision; }

    /// Lets go of the triangles of every large mesh read from a description that none of `drawn` is, to be built again
    /// from the description when next asked for, and builds again those of `drawn` that it let go of before. Scenery of
    /// a scene that has closed would otherwise stay in memory.
    static void ForgetUnused(std::span<const Mesh* const> drawn);
    bool IsForgotten() const { return _forgotten; }
    /// Builds again, now, what `ForgetUnused` let go of.
    void Recall() const { Restore(); }

private:
    void Changed();
    /// Builds again what `ForgetUnused` let go of.
    void Restore() const {
        if (_forgotten) {
            Rebuild();
        }
    }
    void Rebuild() const;
    static Mesh Build(const Json& description, ReadContext& context);
    /// Orders each large slot's parts along the mesh's width, so that its sections are short.
    void LayAlongWidth();
    /// For a change to the triangles, after which the description no longer tells them.
    void Edited();

    mutable std::vector<MeshVertex> _vertices;
    mutable std::vector<Indices> _slots;
    std::shared_ptr<const Json> _description;  ///< Of a large mesh, whose triangles may be let go of.
    mutable bool _forgotten = false;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::vector<Section>> _sections;
    mutable std::shared_ptr<MeshBuffers> _buffers;
    std::uint64_t _revision = NextRevision();

    static std::uint64_t NextRevision();
};

}  // namespace pelto
