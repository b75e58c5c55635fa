/*
 * Keeps copies of meshes on the graphics card and draws batches from them. `Draw` finds or builds
 * a copy through `Of` and streams the batch's instance records into one shared buffer, while
 * `DrawTogether` gathers triangles in memory and needs no copies. A copy that is given up leaves
 * the set of uploaded ones and queues its OpenGL names, which `ReleaseQueued` deletes later, when
 * a context must be current. `UploadAhead` fills a waiting list that `UploadWaiting` works off
 * over several frames.
 */
#include "platform/render/gl/MeshBuffers.h"

#include <set>

#include "platform/render/gl/Context.h"

namespace pelto {
namespace {

// Vertex attributes take locations 0 to 8, and the mesh shaders read the instance record from 9
// on.
constexpr GLuint FirstInstanceAttribute = 9;
/// Vertices uploaded ahead in one frame: a few milliseconds' work for a software renderer.
constexpr size_t UploadedAheadPerFrame = 40'000;

struct Queue {
    std::vector<GLuint> layouts;
    std::vector<GLuint> buffers;
};

// Never deleted: cached meshes may be destroyed at any point of the exit.
Queue& Unused() {
    static Queue* const queue = new Queue();
    return *queue;
}

// Copies whose OpenGL names are live. The plain pointers do not dangle, because a copy's
// destructor takes it out through `Release`.
std::set<MeshBuffers*>& Uploaded() {
    static auto* const uploaded = new std::set<MeshBuffers*>();
    return *uploaded;
}

// Weak, so that waiting here does not keep a mesh alive.
std::vector<std::weak_ptr<const Mesh>>& Waiting() {
    static auto* const waiting = new std::vector<std::weak_ptr<const Mesh>>();
    return *waiting;
}

/// Whether a frame has been drawn since meshes were last asked to be uploaded ahead. Where none is, nothing waits.
bool drawnSinceAsked = false;

// One buffer serves all layouts. A layout remembers the buffer's name, not its contents, so new
// records can be uploaded before a draw without describing the attributes again.
GLuint InstanceBuffer() {
    static const GLuint buffer = Gl::MakeBuffer();
    return buffer;
}

void DescribeVertex() {
    constexpr std::pair<int, size_t> Attributes[] = {
        {3, offsetof(MeshVertex, position)}, {3, offsetof(MeshVertex, normal)}, {3, offsetof(MeshVertex, color)},
        {3, offsetof(MeshVertex, inset)},    {4, offsetof(MeshVertex, uv)},     {3, offsetof(MeshVertex, uAxis)},
        {3, offsetof(MeshVertex, vAxis)},    {3, offsetof(MeshVertex, extent)}, {2, offsetof(MeshVertex, gloss)}};
    static_assert(std::size(Attributes) == FirstInstanceAttribute);
    GLuint location = 0;
    for (const auto& [size, offset] : Attributes) {
        Gl::Attribute(location++, size, sizeof(MeshVertex), offset);
    }
}

/// With a divisor of 0, each vertex has an instance record of its own.
void DescribeInstance(GLuint divisor) {
    // Attribute pointers refer to the array buffer bound when they are set, so this must come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        Gl::Attribute(FirstInstanceAttribute + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        glVertexAttribDivisor(FirstInstanceAttribute + i, divisor);
    }
}

/// Triangles of many meshes, gathered anew for each draw.
class Heap {
public:
    Heap() {
        glGenVertexArrays(1, &_layout);
        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        DescribeVertex();
        DescribeInstance(0);
    }

    // Copies a slot's triangles, taking a vertex once however many triangles share it. With 10
    // vertices gathered already, the indices 0 1 2, 0 2 3 become 10 11 12, 10 12 13.
    void Add(const Mesh& mesh, int slot, const MeshInstance& instance) {
        constexpr std::uint32_t NotCopied = ~0u;
        _copiedTo.assign(mesh.Vertices().size(), NotCopied);
        for (const std::uint32_t index : mesh.Triangles(slot)) {
            if (_copiedTo[index] == NotCopied) {
                _copiedTo[index] = static_cast<std::uint32_t>(_vertices.size());
                _vertices.push_back(mesh.Vertices()[index]);
            }
            _indices.push_back(_copiedTo[index]);
        }
        // Grows by just the vertices added above, so they get this instance and earlier ones keep
        // theirs. The two lists must stay equally long, as the divisor is 0.
        _instances.resize(_vertices.size(), instance);
    }

    void Flush() {
        glEnable(GL_CULL_FACE);
        // The index buffer's binding belongs to the layout, so the layout is bound before the
        // indices are uploaded.
        glBindVertexArray(_layout);
        Gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
        Gl::Upload<MeshVertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
        Gl::Upload<MeshInstance>(GL_ARRAY_BUFFER, InstanceBuffer(), _instances);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
        Context::CountDraw(_indices.size() / 3);
        _indices.clear();
        _vertices.clear();
        _instances.clear();
    }

private:
    GLuint _layout = 0;
    GLuint _vertexBuffer = Gl::MakeBuffer();
    GLuint _indexBuffer = Gl::MakeBuffer();
    Mesh::Indices _indices;
    Mesh::Indices _copiedTo;
    std::vector<MeshVertex> _vertices;
    std::vector<MeshInstance> _instances;
};

}  // namespace

// Joins the slots' triangles into one index buffer and notes where each slot ends. Slots of 6 and
// 12 indices give the starts 0, 6, 18.
MeshBuffers::MeshBuffers(const Mesh& mesh) : _vertices(Gl::MakeBuffer()), _indices(Gl::MakeBuffer()) {
    Mesh::Indices indices;
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        indices.insert(indices.end(), mesh.Triangles(slot).begin(), mesh.Triangles(slot).end());
        _slotStarts.push_back(indices.size());
    }
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    Gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    Gl::Upload<MeshVertex>(GL_ARRAY_BUFFER, _vertices, mesh.Vertices(), GL_STATIC_DRAW);
    DescribeVertex();
    DescribeInstance(1);
    Uploaded().insert(this);
}

MeshBuffers::~MeshBuffers() {
    Release();
}

void MeshBuffers::ReleaseAll(std::span<const Mesh* const> kept) {
    std::set<const MeshBuffers*> spared;
    for (const Mesh* mesh : kept) {
        if (mesh) {
            spared.insert(mesh->Buffers().get());
        }
    }
    // `Release` erases from the set, which would break a loop running over the set itself, so the
    // pointers are copied out first.
    std::vector<MeshBuffers*> released;
    std::ranges::copy_if(Uploaded(), std::back_inserter(released),
                         [&spared](const MeshBuffers* buffers) { return !spared.contains(buffers); });
    for (MeshBuffers* buffers : released) {
        buffers->Release();
    }
    Waiting().clear();
}

bool MeshBuffers::UploadAhead(std::span<const std::shared_ptr<Mesh>> meshes) {
    // The flag is cleared whether or not anything waits. If no frame was drawn since the last
    // call, old entries do not count as queued, or a caller waiting on them without drawing would
    // wait for good.
    bool queued = std::exchange(drawnSinceAsked, false) && !Waiting().empty();
    for (const std::shared_ptr<Mesh>& mesh : meshes) {
        const bool waiting = std::ranges::any_of(
            Waiting(), [&mesh](const std::weak_ptr<const Mesh>& entry) { return entry.lock() == mesh; });
        if (mesh && !mesh->IsForgotten() && !IsUploaded(*mesh) && !waiting) {
            Waiting().push_back(mesh);
            queued = true;
        }
    }
    return queued;
}

void MeshBuffers::UploadWaiting() {
    drawnSinceAsked = true;
    size_t vertices = 0;
    auto entry = Waiting().begin();
    // The share is tested before a mesh is taken, so the last one may overrun it. Of three meshes
    // with 30,000 vertices, two go now and the third waits, and a single mesh of 100,000 still
    // goes whole.
    for (; entry != Waiting().end() && vertices < UploadedAheadPerFrame; ++entry) {
        // One that was let go of since is not built again for this.
        if (const std::shared_ptr<const Mesh> mesh = entry->lock(); mesh && !mesh->IsForgotten()) {
            // Counted before `Of`, which would make the mesh uploaded and its cost 0.
            vertices += IsUploaded(*mesh) ? 0 : mesh->Vertices().size();
            Of(*mesh);
        }
    }
    // Drops all entries passed, also those whose mesh has died or had a copy already.
    Waiting().erase(Waiting().begin(), entry);
}

// A mesh can still hold a copy that was released, so having one is not enough: it must be in the
// set.
bool MeshBuffers::IsUploaded(const Mesh& mesh) {
    return mesh.Buffers() && Uploaded().contains(mesh.Buffers().get());
}

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    std::shared_ptr<MeshBuffers>& buffers = mesh.Buffers();
    // A layout of 0 marks a released copy, which is replaced by a new one here.
    if (!buffers || buffers->_layout == 0) {
        buffers = std::make_shared<MeshBuffers>(mesh);
    }
    return *buffers;
}

void MeshBuffers::Release() {
    // Makes a second call harmless, such as the destructor's after `ReleaseAll`: the names are
    // queued once. No OpenGL is called here, so it needs no context.
    if (Uploaded().erase(this) == 0) {
        return;
    }
    Unused().layouts.push_back(std::exchange(_layout, 0));
    Unused().buffers.insert(Unused().buffers.end(), {_vertices, _indices});
}

void MeshBuffers::ReleaseQueued() {
    // Takes the whole queue and leaves an empty one, so no name is deleted twice.
    const Queue queue = std::exchange(Unused(), {});
    glDeleteVertexArrays(static_cast<GLsizei>(queue.layouts.size()), queue.layouts.data());
    glDeleteBuffers(static_cast<GLsizei>(queue.buffers.size()), queue.buffers.data());
}

void MeshBuffers::DrawTogether(std::span<const MeshBatch> batches) {
    if (batches.empty()) {
        return;
    }
    // Built on the first draw that has batches, as its constructor needs a context.
    static Heap heap;
    for (const MeshBatch& batch : batches) {
        for (int slot = 0; slot < batch.mesh->SlotCount(); ++slot) {
            if (batch.slot != slot && batch.slot != MeshBatch::AllSlots) {
                continue;
            }
            for (const MeshInstance& instance : batch.instances) {
                heap.Add(*batch.mesh, slot, instance);
            }
        }
    }
    heap.Flush();
}

void MeshBuffers::Draw(const MeshBatch& batch) {
    const MeshBuffers* buffers = &Of(*batch.mesh);
    const std::vector<size_t>& starts = buffers->_slotStarts;
    const bool whole = batch.slot == MeshBatch::AllSlots;
    // With starts 0, 6, 18, slot 1 begins at 6 and has 12 indices, and the whole mesh has 18.
    size_t first = whole ? 0 : starts[batch.slot];
    size_t count = (whole ? starts.back() : starts[batch.slot + 1]) - first;
    if (!whole && batch.sections.count != SectionRange::All) {
        const std::vector<Mesh::Section>& sections = batch.mesh->Sections(batch.slot);
        // Sections count from their slot's start and are drawn as one run, so those in the range
        // must lie next to each other. If sections 1 and 2 of that slot are 3 indices at 3 and 6
        // at 6, `first` becomes 6 + 3 = 9 and `count` 6 + 6 - 3 = 9.
        const Mesh::Section& last = sections.at(batch.sections.first + batch.sections.count - 1);
        first += sections.at(batch.sections.first).first;
        count = last.first + last.count - sections.at(batch.sections.first).first;
    }

    Gl::Switch(GL_CULL_FACE, !batch.bothSides);
    glBindVertexArray(buffers->_layout);
    Gl::Upload<MeshInstance>(GL_ARRAY_BUFFER, InstanceBuffer(), batch.instances);
    // The offset is in bytes: index 9 starts at byte 36.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instances.size()));
    Context::CountDraw(count / 3 * batch.instances.size());
}

}  // namespace pelto
