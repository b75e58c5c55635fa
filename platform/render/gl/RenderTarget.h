#pragma once

#include "platform/render/gl/Gl.h"

namespace pelto {

/// A framebuffer with colour, depth and stencil, remade whenever another size is asked of it.
class RenderTarget {
public:
    enum class Kind {
        Drawn,     ///< Drawn into, with depth and stencil.
        Readable,  ///< Keeps its colour and depth in textures that shaders may read, and has no samples.
        Picture,   ///< Only keeps a copy of a frame's colour, and has no samples.
    };
    explicit RenderTarget(Kind kind = Kind::Drawn) : _kind(kind) {}
    explicit RenderTarget(bool readable) : _kind(readable ? Kind::Readable : Kind::Drawn) {}

    /// Gives the framebuffer.
    GLuint Prepare(int width, int height, int samples);
    /// Gives back its memory until it is prepared again.
    void Release();
    /// The textures of a readable one.
    GLuint Color() const { return _buffers[0]; }
    GLuint Depth() const { return _buffers[1]; }

private:
    void AttachTextures(int width, int height);
    void AttachRenderbuffers(int width, int height, int samples, bool depth);

    Kind _kind;
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _buffers{};
    std::array<int, 3> _shape{};
};

}  // namespace pelto
