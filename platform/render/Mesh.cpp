#include "platform/render/Mesh.h"

#include <atomic>
#include <ranges>
#include <set>

#include "platform/render/JsonResource.h"
#include "platform/render/mesh/MeshBuilder.h"

namespace pelto {
namespace {

/// Vertices of the smallest mesh that may be let go of. Below that, building it again costs more than it saves.
constexpr size_t LeastForgettable = 16'384;
/// Triangles of a section of a large slot. Fewer would cost more draw calls than the triangles they spare.
constexpr size_t SectionTriangles = 1024;

/// The meshes that may be let go of. Only the main thread reads descriptions, so no lock is needed.
std::vector<std::weak_ptr<Mesh>>& Forgettable() {
    static auto* const meshes = new std::vector<std::weak_ptr<Mesh>>();
    return *meshes;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromFile(const std::filesystem::path& file) {
    return ReadJsonResource<Mesh>(file);
}

Mesh Mesh::Build(const Json& description, ReadContext& context) {
    Mesh built = MeshBuilder(context).Build(description);
    built._vertices.shrink_to_fit();
    built.LayAlongWidth();
    return built;
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json, ReadContext& context) {
    auto mesh = std::make_shared<Mesh>(Build(json, context));
    if (mesh->_vertices.size() >= LeastForgettable) {
        mesh->_description = std::make_shared<const Json>(json);
        Forgettable().push_back(mesh);
    }
    return mesh;
}

void Mesh::ForgetUnused(std::span<const Mesh* const> drawn) {
    const std::set<const Mesh*> kept(drawn.begin(), drawn.end());
    std::erase_if(Forgettable(), [&kept](const std::weak_ptr<Mesh>& entry) {
        const std::shared_ptr<Mesh> mesh = entry.lock();
        if (!mesh || !mesh->_description) {
            return true;
        }
        if (kept.contains(mesh.get())) {
            // Built while the scene loads, rather than in its first frame.
            mesh->Restore();
        } else if (!mesh->_forgotten) {
            mesh->LocalBounds();
            // Moved from, which frees their storage where assigning nothing would keep it.
            mesh->_vertices = std::vector<MeshVertex>();
            mesh->_slots = std::vector<Indices>();
            mesh->_sections.clear();
            mesh->_buffers.reset();
            mesh->_forgotten = true;
        }
        return false;
    });
}

void Mesh::Rebuild() const {
    _forgotten = false;
    // It was read before, so whatever was wrong with it has been told.
    ReadContext context;
    Mesh built = Build(*_description, context);
    _vertices = std::move(built._vertices);
    _slots = std::move(built._slots);
}

void Mesh::Edited() {
    Restore();
    _description.reset();
}

void Mesh::Changed() {
    _bounds.reset();
    _sections.clear();
    _buffers.reset();
    _revision = NextRevision();
}

std::uint64_t Mesh::NextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// A part appended to a mesh has vertices of its own, after those of the parts before it; its triangles stay together,
// in their order, so that whatever overlaps within it is drawn as before.
void Mesh::LayAlongWidth() {
    const Vec3 size = LocalBounds().Size();
    const int across = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    for (Indices& indices : _slots) {
        if (indices.size() < 2 * SectionTriangles * 3) {
            continue;
        }
        // A part begins with a triangle whose corners all come after every corner before it.
        std::vector<size_t> starts;
        std::uint32_t highest = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto [lowest, top] = std::minmax({indices[i], indices[i + 1], indices[i + 2]});
            if (starts.empty() || lowest > highest) {
                starts.push_back(i);
            }
            highest = std::max(highest, top);
        }
        starts.push_back(indices.size());

        struct Part {
            size_t first;
            size_t end;
            float middle;
        };
        std::vector<Part> parts;
        for (size_t part = 0; part + 1 < starts.size(); ++part) {
            const auto corners = std::span(indices).subspan(starts[part], starts[part + 1] - starts[part]);
            const auto [least, most] = std::ranges::minmax(corners | std::views::transform([&](std::uint32_t index) {
                                                               return _vertices[index].position[across];
                                                           }));
            parts.push_back({starts[part], starts[part + 1], (least + most) / 2});
        }
        std::ranges::stable_sort(parts, {}, &Part::middle);
        Indices laid;
        laid.reserve(indices.size());
        for (const Part& part : parts) {
            laid.insert(laid.end(), indices.begin() + static_cast<std::ptrdiff_t>(part.first),
                        indices.begin() + static_cast<std::ptrdiff_t>(part.end));
        }
        indices = std::move(laid);
    }
    Changed();
}

const std::vector<Mesh::Section>& Mesh::Sections(int slot) const {
    static const std::vector<Section> none;
    if (slot < 0 || slot >= SlotCount()) {
        return none;
    }
    _sections.resize(_slots.size());
    std::vector<Section>& sections = _sections[slot];
    const Indices& indices = _slots[slot];
    if (!sections.empty() || indices.empty()) {
        return sections;
    }
    if (indices.size() < 2 * SectionTriangles * 3) {
        sections.push_back({0, indices.size(), LocalBounds()});
        return sections;
    }
    const size_t step = SectionTriangles * 3;
    for (size_t first = 0; first < indices.size(); first += step) {
        Section& section = sections.emplace_back(Section{first, std::min(step, indices.size() - first), {}});
        section.bounds = Bounds::Around(_vertices[indices[first]].position, {});
        for (size_t i = first; i < first + section.count; ++i) {
            section.bounds.Include(_vertices[indices[i]].position);
        }
    }
    return sections;
}

std::vector<MeshVertex>& Mesh::EditVertices() {
    Edited();
    Changed();
    return _vertices;
}

std::vector<Vec3> Mesh::Positions() const {
    Restore();
    std::vector<Vec3> positions(_vertices.size());
    std::ranges::transform(_vertices, positions.begin(), &MeshVertex::position);
    return positions;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    Restore();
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
    Edited();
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
    Restore();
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
    Edited();
    other.Restore();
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

// A mesh built of groups within groups is appended once at each level, so moving the first member of each saves copying
// most of a large piece of scenery several times over.
void Mesh::Append(Mesh&& other, const Mat4& transform) {
    Restore();
    const float volume = glm::determinant(glm::mat3(transform));
    if (!_vertices.empty() || volume == 0) {
        Append(std::as_const(other), transform);
        return;
    }
    Edited();
    other.Restore();
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    _vertices = std::exchange(other._vertices, {});
    for (MeshVertex& vertex : _vertices) {
        vertex = Transformed(vertex, transform, normals);
    }
    _slots.resize(std::max(_slots.size(), other._slots.size()));
    for (int slot = 0; slot < other.SlotCount(); ++slot) {
        Indices from = std::exchange(other._slots[slot], {});
        if (volume < 0) {
            for (size_t i = 0; i < from.size(); i += 3) {
                std::swap(from[i + 1], from[i + 2]);
            }
        }
        _slots[slot].insert(_slots[slot].end(), from.begin(), from.end());
    }
    other._slots.clear();
    other.Changed();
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
        Restore();
        _bounds = Bounds::Around(_vertices.empty() ? Vec3() : _vertices.front().position, {});
        for (const MeshVertex& vertex : _vertices) {
            _bounds->Include(vertex.position);
        }
    }
    return *_bounds;
}

}  // namespace pelto
