#include "platform/render/gl/PictureCopy.h"

#include "platform/render/gl/Context.h"

namespace pelto {
namespace {

// One triangle over the whole screen.
constexpr std::string_view VertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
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

PictureCopy::PictureCopy() : _program(Gl::MakeProgram("", VertexShader, FragmentShader)) {
    glGenVertexArrays(1, &_layout);
}

void PictureCopy::Draw(const RenderTarget& from) const {
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glUseProgram(_program);
    glBindVertexArray(_layout);
    Gl::BindTexture(Gl::PictureUnit, GL_TEXTURE_2D, from.Color());
    Gl::BindTexture(Gl::PictureDepthUnit, GL_TEXTURE_2D, from.Depth());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    Context::CountDraw(1);
}

}  // namespace pelto
