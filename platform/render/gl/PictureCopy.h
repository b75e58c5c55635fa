#pragma once

#include "platform/render/gl/RenderTarget.h"

namespace pelto {

/// Copies the colours and depths of a readable target into the bound framebuffer, over all of it, where a blit cannot:
/// into one with samples, whose every sample of a pixel takes the pixel's colour and depth. Its stencil is cleared.
class PictureCopy {
public:
    /// The context must exist.
    PictureCopy();

    void Draw(const RenderTarget& from) const;

private:
    GLuint _program;
    GLuint _layout = 0;
};

}  // namespace pelto
