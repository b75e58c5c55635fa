#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/Gl.h"

namespace pelto {

/// A mesh's copy on the graphics card. It may die anywhere, even after OpenGL has, so its buffers are only queued then.
struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh);
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    /// Draws a batch with the current program, uploading its mesh first if need be.
    static void Draw(const MeshBatch& batch);
    /// Draws many small batches in one call, by copying their triangles together. For a heap of pieces that all differ.
    static void DrawTogether(std::span<const MeshBatch> batches);
    /// Gives up every mesh's copy but those of `kept`, for what the next scene draws to take their place, and forgets
    /// what was to be uploaded ahead.
    static void ReleaseAll(std::span<const Mesh* const> kept = {});
    /// Queues the built meshes among these that have no copy; true when it queued any, or when the frames drawn are
    /// still at the queue.
    static bool UploadAhead(std::span<const std::shared_ptr<Mesh>> meshes);
    /// Uploads from the queue, a frame's share. Called as a frame begins to be drawn.
    static void UploadWaiting();
    static bool IsUploaded(const Mesh& mesh);
    static void ReleaseQueued();

private:
    void Release();
    /// The mesh's copy, made now if it has none.
    static MeshBuffers& Of(const Mesh& mesh);

    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::vector<size_t> _slotStarts{0};  ///< With the total at the end.
};

}  // namespace pelto
