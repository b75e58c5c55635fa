#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

namespace pelto {

/// A closed mesh that can be cut in two, leaving both halves closed. A cut face is filled as a fan from its middle,
/// which is exact where the cut through each part of the mesh is convex.
class Solid {
public:
    Solid() = default;
    explicit Solid(const Mesh& mesh);

    /// What lies behind the plane, and what lies in front. Cut faces go in `cutSlot`.
    std::pair<Solid, Solid> Split(const Vec3& point, const Vec3& normal, int cutSlot) const;

    bool IsEmpty() const { return _faces.empty(); }
    float Volume() const;
    Vec3 CenterOfVolume() const;
    std::shared_ptr<Mesh> ToMesh(const Vec3& origin) const;

private:
    struct Face {
        std::array<MeshVertex, 3> corners;
        int slot;
    };
    /// One side of the hole that a cut leaves, running the way that the hole's lid must.
    using Edge = std::pair<MeshVertex, MeshVertex>;

    Solid Behind(const Vec3& point, const Vec3& normal, int cutSlot) const;
    void Close(const std::vector<Edge>& rim, const Vec3& normal, int slot);
    static std::vector<Edge> TakeLoop(std::vector<Edge>& edges);

    std::vector<Face> _faces;
};

}  // namespace pelto
