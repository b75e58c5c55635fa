#include "platform/render/Mesh.h"

#include "platform/render/JsonResource.h"
#include "platform/render/mesh/MeshBuilder.h"

namespace pelto {

std::shared_ptr<Mesh> Mesh::FromFile(const std::filesystem::path& file) {
    return ReadJsonResource<Mesh>(file);
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json, ReadContext& context) {
    auto mesh = std::make_shared<Mesh>(MeshBuilder(context).Build(json));
    mesh->_vertices.shrink_to_fit();
    return mesh;
}

void Mesh::Changed() {
    _bounds.reset();
    _buffers.reset();
}

std::vector<MeshVertex>& Mesh::EditVertices() {
    Changed();
    return _vertices;
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions(_vertices.size());
    std::ranges::transform(_vertices, positions.begin(), &MeshVertex::position);
    return positions;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    EditVertices().resize(std::max(_vertices.size(), positions.size()));
    for (size_t i = 0; i < positions.size(); ++i) {
        _vertices[i].position = positions[i];
    }
}

const Mesh::Indices& Mesh::Triangles(int slot) const {
    static const Indices none;
    return slot >= 0 && slot < SlotCount() ? _slots[slot] : none;
}

void Mesh::SetTriangles(Indices indices, int slot) {
    const bool dangling = std::ranges::any_of(indices, [this](size_t index) { return index >= _vertices.size(); });
    if (dangling || indices.size() % 3 != 0 || slot < 0) {
        Log::Error("The triangles given to mesh '", Name(), "' do not fit its vertices");
        return;
    }
    _slots.resize(std::max(SlotCount(), slot + 1));
    _slots[slot] = std::move(indices);
    Changed();
}

int Mesh::TriangleCount() const {
    size_t corners = 0;
    for (const Indices& indices : _slots) {
        corners += indices.size();
    }
    return static_cast<int>(corners / 3);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const float volume = glm::determinant(glm::mat3(transform));
    if (volume == 0) {
        return;
    }
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const MeshVertex& vertex : other._vertices) {
        _vertices.push_back(Transformed(vertex, transform, normals));
    }
    _slots.resize(std::max(_slots.size(), other._slots.size()));
    const size_t second = volume < 0 ? 2 : 1;
    for (int slot = 0; slot < other.SlotCount(); ++slot) {
        const Indices& from = other._slots[slot];
        for (size_t i = 0; i < from.size(); i += 3) {
            _slots[slot].insert(_slots[slot].end(),
                                {base + from[i], base + from[i + second], base + from[i + 3 - second]});
        }
    }
    Changed();
}

void Mesh::ProjectPatterns() {
    const Bounds box = LocalBounds();
    for (MeshVertex& vertex : EditVertices()) {
        ProjectPattern(vertex, DominantAxis(vertex.normal), box);
    }
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = Bounds::Around(_vertices.empty() ? Vec3() : _vertices.front().position, {});
        for (const MeshVertex& vertex : _vertices) {
            _bounds->Include(vertex.position);
        }
    }
    return *_bounds;
}

}  // namespace pelto
