/*
 * Gathers loose triangles and turns them into an indexed mesh. Corners 3n to 3n + 2 of one flat
 * list make up a triangle; scaling, flattening and pattern projection rework that list in place.
 * ToMesh then merges corners that agree in every byte, which comes last because flat normals and
 * per-triangle patterns need each triangle to own its corners.
 */
#include "platform/render/mesh/Surface.h"

#include <string_view>
#include <unordered_map>

namespace pelto {
namespace {

constexpr float EdgeBrightness = 1.16f;
constexpr float WidestBareBevel = 0.12f;

}  // namespace

void Surface::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product's length is twice the area, so the cut lies at a length of 1e-8. The
    // negated test also leaves out triangles with NaN positions.
    if (!(glm::dot(area, area) > 1e-16f)) {
        return;
    }
    const bool facesOut = glm::dot(area, a.normal + b.normal + c.normal) >= 0;
    corners.insert(corners.end(), {a, facesOut ? b : c, facesOut ? c : b});
}

void Surface::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::Scale(const Vec3& scale) {
    const Mat4 transform = Compose({}, {}, scale);
    // Normals take the inverse factors to stay perpendicular: 2 in x halves their x before they
    // are normalized again. No factor may be 0.
    const glm::mat3 normals = Compose({}, {}, 1.0f / scale);
    for (MeshVertex& corner : corners) {
        corner = Transformed(corner, transform, normals);
    }
}

Vec3 Surface::FaceNormal(size_t firstCorner) const {
    const Vec3& origin = corners[firstCorner].position;
    const Vec3 area =
        glm::cross(corners[firstCorner + 1].position - origin, corners[firstCorner + 2].position - origin);
    return glm::normalize(area);
}

void Surface::Flatten() {
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corner 7 gives 7 - 7 % 3 = 6, the first of its triangle.
        corners[i].normal = FaceNormal(i - i % 3);
    }
}

void Surface::ProjectPatterns() {
    const Bounds box = Extent();
    for (size_t i = 0; i < corners.size(); ++i) {
        ProjectPattern(corners[i], DominantAxis(FaceNormal(i - i % 3)), box);
    }
}

Bounds Surface::Extent() const {
    // Starting from a real corner keeps the box of a shape away from the origin from reaching back
    // to it.
    Bounds box = Bounds::Around(corners.empty() ? Vec3() : corners.front().position, {});
    for (const MeshVertex& corner : corners) {
        box.Include(corner.position);
    }
    return box;
}

Mesh Surface::ToMesh(int slot) const {
    Mesh mesh;
    std::vector<MeshVertex>& vertices = mesh.EditVertices();
    Mesh::Indices indices;
    std::unordered_map<std::string_view, std::uint32_t> seen;
    for (const MeshVertex& corner : corners) {
        // The keys view the bytes in `corners`, which stays put during the loop, whereas
        // `vertices` may reallocate as it grows.
        const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        const auto [entry, isNew] = seen.try_emplace(bytes, vertices.size());
        if (isNew) {
            vertices.push_back(corner);
        }
        indices.push_back(entry->second);
    }
    mesh.SetTriangles(std::move(indices), slot);
    return mesh;
}

int DominantAxis(const Vec3& direction) {
    const Vec3 size = glm::abs(direction);
    // Ties go to z, then y: (1, 1, 0) gives 1.
    if (size.z >= size.x && size.z >= size.y) {
        return 2;
    }
    return size.y >= size.x ? 1 : 0;
}

void ProjectPattern(MeshVertex& vertex, int axis, const Bounds& box) {
    const int u = axis == 0 ? 2 : 0;
    const int v = axis == 1 ? 2 : 1;
    const Vec3 offset = vertex.position - box.Center();
    const Vec3 half = box.Extents();
    vertex.uv = {offset[u], offset[v]};
    vertex.uAxis = glm::mat3(1)[u];
    vertex.vAxis = glm::mat3(1)[v];
    vertex.extent = {half[u], half[v], half[axis]};
}

void WearEdge(MeshVertex& vertex, float bevel) {
    if (bevel <= WidestBareBevel) {
        vertex.color = Vec3(EdgeBrightness);
        vertex.pattern = static_cast<float>(Pattern::None);
    }
}

MeshVertex Transformed(MeshVertex vertex, const Mat4& transform, const glm::mat3& normals) {
    const glm::mat3 linear = transform;
    const Vec3 u = linear * vertex.uAxis;
    const Vec3 v = linear * vertex.vAxis;
    // Measured before the axes are normalized below. Doubling x doubles uv.x and extent.x of a
    // vertex whose uAxis is x, so both stay in units of length.
    const Vec3 stretch{Length(u), Length(v), Length(linear * glm::cross(vertex.uAxis, vertex.vAxis))};
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normals * vertex.normal);
    vertex.inset = linear * vertex.inset;
    vertex.uv *= Vec2(stretch);
    vertex.extent *= stretch;
    vertex.uAxis = Normalized(u);
    vertex.vAxis = Normalized(v);
    return vertex;
}

}  // namespace pelto
