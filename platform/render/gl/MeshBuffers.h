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
    static void ReleaseQueued();

private:
    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::vector<size_t> _slotStarts{0};  ///< With the total at the end.
};

}  // namespace pelto
