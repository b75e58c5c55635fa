#pragma once

#include "platform/render/gl/Gl.h"

namespace pelto {

/// A framebuffer with colour, depth and stencil, remade whenever another size is asked of it.
class RenderTarget {
public:
    /// A readable one keeps its colour and depth in textures that shaders may read, and has no samples.
    explicit RenderTarget(bool readable = false) : _readable(readable) {}

    /// Gives the framebuffer.
    GLuint Prepare(int width, int height, int samples);
    /// The textures of a readable one.
    GLuint Color() const { return _buffers[0]; }
    GLuint Depth() const { return _buffers[1]; }

private:
    void AttachTextures(int width, int height);
    void AttachRenderbuffers(int width, int height, int samples);

    bool _readable;
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _buffers{};
    std::array<int, 3> _shape{};
};

}  // namespace pelto
