#pragma once

#include <span>

#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/StillPicture.h"

namespace pelto {

/// Copies the colours and depths of a readable target into the bound framebuffer, where a blit cannot: into one with
/// samples, whose every sample of a pixel takes the pixel's colour and depth. It draws rectangles, not a scissored
/// screen, as the software rasteriser lets some samples of the pixels just outside a scissor through.
class PictureCopy {
public:
    /// The context must exist.
    PictureCopy();

    /// Over all of the framebuffer, whose stencil is cleared.
    void Draw(const RenderTarget& from) const;
    /// Over those areas of a framebuffer of `screen` pixels alone, whose stencil is cleared there.
    void Draw(const RenderTarget& from, std::span<const StillPicture::Area> areas, glm::ivec2 screen) const;

private:
    void Begin(const RenderTarget& from) const;
    void DrawArea(const StillPicture::Area& area, glm::ivec2 screen) const;
    void End() const;

    GLuint _program;
    GLint _area;
    GLuint _layout = 0;
};

}  // namespace pelto
