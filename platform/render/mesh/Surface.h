#pragma once

#include "platform/render/Mesh.h"

namespace pelto {

/// The loose triangles of one shape, three vertices each, before they are painted and share their corners.
class Surface {
public:
    std::vector<MeshVertex> corners;

    /// Winds it to face the way of its normals, and leaves out one without area.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);

    void Scale(const Vec3& scale);
    /// Gives every triangle its own normal.
    void Flatten();
    /// Lays patterns on each triangle along the axis that it faces most.
    void ProjectPatterns();
    Bounds Extent() const;
    Mesh ToMesh(int slot) const;

private:
    Vec3 FaceNormal(size_t firstCorner) const;
};

/// 0, 1 or 2 for the largest of x, y and z.
int DominantAxis(const Vec3& direction);
/// Lays a vertex's pattern on the side of `box` that faces along `axis`.
void ProjectPattern(MeshVertex& vertex, int axis, const Bounds& box);
/// Lightens a vertex of a bevel, as paint wears from a toy's edges. A narrow bevel loses its pattern too.
void WearEdge(MeshVertex& vertex, float bevel);
/// `normals` is the inverse transpose of `transform`.
MeshVertex Transformed(MeshVertex vertex, const Mat4& transform, const glm::mat3& normals);

}  // namespace pelto
