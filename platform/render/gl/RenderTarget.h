#pragma once

#include "platform/render/gl/Gl.h"

namespace pelto {

/// A framebuffer, remade whenever another size or number of samples is asked of it. Its kind says what it keeps.
class RenderTarget {
public:
    enum class Kind {
        Drawn,     ///< Colour, depth and stencil, with the samples asked for.
        Readable,  ///< Colour, depth and stencil in textures that shaders may read, without samples.
        Picture,   ///< Colour alone, as a copy of a frame needs, without samples.
    };
    explicit RenderTarget(Kind kind = Kind::Drawn) : _kind(kind) {}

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
