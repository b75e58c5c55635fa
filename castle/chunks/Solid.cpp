/*
 * Holds a mesh as loose triangles and cuts it in two along a plane, covering the cut so that both
 * halves are closed again. Split calls Behind once for each side; Behind clips the triangles and
 * collects the open edges, which TakeLoop groups into outlines and Close covers. Volume and
 * CenterOfVolume depend on this closed surface and on its triangles all being wound the same way.
 */
#include "castle/chunks/Solid.h"

#include <map>

#include "castle/forces/PhysicsUtils.h"

namespace pelto {
namespace {

/// Points nearer than this are the same point.
constexpr float WeldDistance = 1e-4f;
/// Larger than any face, so that a cut face's pattern never darkens towards an edge.
constexpr float EndlessExtent = 100;

// Runs from `from` at 0 to `to` at 1. Whatever is not mixed here is taken from `from`.
MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t) {
    MeshVertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, t);
    vertex.normal = Normalized(glm::mix(from.normal, to.normal, t));
    vertex.color = glm::mix(from.color, to.color, t);
    vertex.inset = glm::mix(from.inset, to.inset, t);
    vertex.uv = glm::mix(from.uv, to.uv, t);
    return vertex;
}

MeshVertex OnCutFace(const Vec3& position, const Vec3& inset, const Vec3& normal) {
    MeshVertex vertex;
    vertex.position = position;
    vertex.inset = inset;
    vertex.normal = normal;
    // The helper axis must not be parallel to the normal, or the cross product would vanish: a
    // normal of (0, 0, 1) therefore uses Up.
    vertex.vAxis = Normalized(glm::cross(normal, std::abs(normal.z) < 0.9f ? Axis::Forward : Axis::Up));
    vertex.uAxis = glm::cross(vertex.vAxis, normal);
    // Measured from the mesh's origin along the face, so the pattern runs on unbroken from one
    // triangle of the cover to the next.
    vertex.uv = {glm::dot(position, vertex.uAxis), glm::dot(position, vertex.vAxis)};
    vertex.extent = {EndlessExtent, EndlessExtent, 0};
    return vertex;
}

}  // namespace

Solid::Solid(const Mesh& mesh) {
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        const Mesh::Indices& indices = mesh.Triangles(slot);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            _faces.push_back({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, slot});
        }
    }
}

// Both halves use the same plane with opposite normals, so each gets its own cover facing
// outwards.
std::pair<Solid, Solid> Solid::Split(const Vec3& point, const Vec3& normal, int cutSlot) const {
    const Vec3 unit = Normalized(normal);
    return {Behind(point, unit, cutSlot), Behind(point, -unit, cutSlot)};
}

// Keeps what lies on the side the normal points away from. A corner exactly on the plane does not
// count as behind, but comes back as the crossing point of an edge that ends there.
Solid Solid::Behind(const Vec3& point, const Vec3& normal, int cutSlot) const {
    Solid kept;
    std::vector<Edge> rim;
    std::vector<MeshVertex> outline;
    for (const Face& face : _faces) {
        outline.clear();
        std::optional<MeshVertex> exit;
        std::optional<MeshVertex> entry;
        for (int i = 0; i < 3; ++i) {
            const MeshVertex& from = face.corners[i];
            const MeshVertex& to = face.corners[(i + 1) % 3];
            const float fromHeight = glm::dot(from.position - point, normal);
            const float toHeight = glm::dot(to.position - point, normal);
            if (fromHeight < 0) {
                outline.push_back(from);
            }
            if ((fromHeight < 0) != (toHeight < 0)) {
                // Heights of -1 and 3 give -1 / -4 = 0.25, a quarter of the way along. The divisor
                // cannot be zero, since just one of the two heights is negative.
                outline.push_back(Between(from, to, fromHeight / (fromHeight - toHeight)));
                (fromHeight < 0 ? exit : entry) = outline.back();
            }
        }
        // The outline has no corners, three or four. One corner behind the plane gives a triangle;
        // two give a quad, split here into two triangles with the winding kept.
        for (std::size_t i = 2; i < outline.size(); ++i) {
            kept._faces.push_back({{outline[0], outline[i - 1], outline[i]}, face.slot});
        }
        if (entry && exit) {
            // The kept part runs from exit to entry along the cut. The cover's edge must run the
            // other way for its face to point outwards.
            rim.emplace_back(*entry, *exit);
        }
    }
    // A cut through a hollow or forked shape can leave several separate outlines, each of which
    // needs its own cover.
    while (!rim.empty()) {
        kept.Close(TakeLoop(rim), normal, cutSlot);
    }
    return kept;
}

// Collects the edges that can be reached from the last one, end to start, and removes them from
// `edges`. It needs at least one edge and takes at least one, so the loop in Behind comes to an
// end. Neighbouring triangles may compute a shared point with slightly different rounding, hence
// the comparison by distance.
std::vector<Solid::Edge> Solid::TakeLoop(std::vector<Edge>& edges) {
    std::vector<Edge> loop{edges.back()};
    edges.pop_back();
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 end = loop[i].second.position;
        const auto joining = std::stable_partition(edges.begin(), edges.end(), [&end](const Edge& edge) {
            return Distance(edge.first.position, end) > WeldDistance;
        });
        // The loop grows while it is walked, so that the edges just added are followed in their
        // turn.
        loop.insert(loop.end(), joining, edges.end());
        edges.erase(joining, edges.end());
    }
    return loop;
}

// Covers the outline with a fan around the average of its points. Each edge makes its own
// triangle, so the order of the edges does not matter.
void Solid::Close(const std::vector<Edge>& rim, const Vec3& normal, int slot) {
    Vec3 position;
    Vec3 inset;
    for (const Edge& edge : rim) {
        position += edge.first.position / static_cast<float>(rim.size());
        inset += edge.first.inset / static_cast<float>(rim.size());
    }
    const MeshVertex middle = OnCutFace(position, inset, normal);
    for (const auto& [from, to] : rim) {
        _faces.push_back(
            {{middle, OnCutFace(from.position, from.inset, normal), OnCutFace(to.position, to.inset, normal)}, slot});
    }
}

float Solid::Volume() const {
    float volume = 0;
    for (const auto& [corners, slot] : _faces) {
        // Each triangle spans a tetrahedron with the origin. The signs cancel whatever lies
        // outside the solid, wherever the origin is.
        volume += PhysicsUtils::SignedVolumeOfTriangle(corners[0].position, corners[1].position, corners[2].position);
    }
    return std::abs(volume);
}

Vec3 Solid::CenterOfVolume() const {
    Vec3 moment;
    float volume = 0;
    for (const auto& [corners, slot] : _faces) {
        const float share =
            PhysicsUtils::SignedVolumeOfTriangle(corners[0].position, corners[1].position, corners[2].position);
        // A tetrahedron's centre is the mean of its four corners; the fourth is the origin and
        // adds nothing, hence the division by 4.
        moment += (corners[0].position + corners[1].position + corners[2].position) * (share / 4);
        volume += share;
    }
    // An empty or flat solid has no centre of volume and gives the zero vector.
    return volume == 0 ? Vec3() : moment / volume;
}

std::shared_ptr<Mesh> Solid::ToMesh(const Vec3& origin) const {
    auto mesh = std::make_shared<Mesh>();
    std::vector<MeshVertex>& vertices = mesh->EditVertices();
    // A heap of chunks keeps these for as long as it lies there: no room to spare.
    vertices.reserve(3 * _faces.size());
    std::map<int, Mesh::Indices> slots;
    for (const Face& face : _faces) {
        for (const MeshVertex& corner : face.corners) {
            slots[face.slot].push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(corner);
            // Moves the mesh around `origin`, so whoever shows it must place it there.
            vertices.back().position -= origin;
        }
    }
    for (auto& [slot, indices] : slots) {
        mesh->SetTriangles(std::move(indices), slot);
    }
    return mesh;
}

}  // namespace pelto
