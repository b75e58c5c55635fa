#pragma once

#include "platform/render/gl/Gl.h"

namespace pelto {

/// A framebuffer with colour, depth and stencil, remade whenever another size is asked of it.
class RenderTarget {
public:
    /// Gives the framebuffer.
    GLuint Prepare(int width, int height, int samples);

private:
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _buffers{};
    std::array<int, 3> _shape{};
};

}  // namespace pelto
