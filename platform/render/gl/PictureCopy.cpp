/*
 * Draws a target's colours and depths over the bound framebuffer, each fragment fetching the texel
 * at its own pixel, so that the two must share size and origin. Both ways of drawing set the state
 * with `Begin`, draw their triangles and finish with `End`. The caller binds the destination
 * first.
 */
#include "platform/render/gl/PictureCopy.h"

#include "platform/render/gl/Context.h"

namespace pelto {
namespace {

// Two triangles over the area, in clip space: low x, low y, high x, high y. The first alone, over an area twice the
// screen's size, covers all of it.
constexpr std::string_view VertexShader = R"(
uniform vec4 uArea;

void main() {
    const int corners[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = corners[gl_VertexID];
    gl_Position = vec4((corner & 1) == 1 ? uArea.z : uArea.x, (corner & 2) == 2 ? uArea.w : uArea.y, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
uniform highp sampler2D uPicture;
uniform highp sampler2D uPictureDepth;
out vec4 oColor;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    oColor = texelFetch(uPicture, pixel, 0);
    gl_FragDepth = texelFetch(uPictureDepth, pixel, 0).r;
}
)";

}  // namespace

PictureCopy::PictureCopy()
    : _program(Gl::MakeProgram("", VertexShader, FragmentShader)), _area(glGetUniformLocation(_program, "uArea")) {
    // Holds no attributes, as the corners come from `gl_VertexID`, but a core context draws only
    // with a vertex array bound.
    glGenVertexArrays(1, &_layout);
}

void PictureCopy::Draw(const RenderTarget& from) const {
    glClear(GL_STENCIL_BUFFER_BIT);
    Begin(from);
    // The corners are (-1, -1), (3, -1) and (-1, 3); the long edge passes through (1, 1), so that
    // the screen just fits.
    glUniform4f(_area, -1, -1, 3, 3);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    End();
    Context::CountDraw(1);
}

// The stencil is cleared by drawing, as a clear would heed a scissor.
void PictureCopy::Draw(const RenderTarget& from, std::span<const StillPicture::Area> areas, glm::ivec2 screen) const {
    Begin(from);
    glEnable(GL_STENCIL_TEST);
    // Every fragment passes and writes the reference value, 0.
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    for (const StillPicture::Area& area : areas) {
        DrawArea(area, screen);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
    End();
}

void PictureCopy::Begin(const RenderTarget& from) const {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // With the depth test off no depth would be written, so it stays on and lets everything pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glUseProgram(_program);
    glBindVertexArray(_layout);
    Gl::BindTexture(Gl::PictureUnit, GL_TEXTURE_2D, from.Color());
    Gl::BindTexture(Gl::PictureDepthUnit, GL_TEXTURE_2D, from.Depth());
}

void PictureCopy::DrawArea(const StillPicture::Area& area, glm::ivec2 screen) const {
    // From pixels to clip space: 200 of 800 becomes -0.5.
    const Vec2 low = Vec2(area.low) / Vec2(screen) * 2.0f - 1.0f;
    const Vec2 high = Vec2(area.high) / Vec2(screen) * 2.0f - 1.0f;
    glUniform4f(_area, low.x, low.y, high.x, high.y);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    Context::CountDraw(2);
}

void PictureCopy::End() const {
    // Only the depth function is put back; blending and culling stay off.
    glDepthFunc(GL_LEQUAL);
}

}  // namespace pelto
