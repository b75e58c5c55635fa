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
    /// Gives up every mesh's copy, for what the next scene draws to take their place.
    static void ReleaseAll();
    static void ReleaseQueued();

private:
    void Release();

    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::vector<size_t> _slotStarts{0};  ///< With the total at the end.
};

}  // namespace pelto
