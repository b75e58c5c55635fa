/*
 * Wraps the OpenGL calls that the renderer repeats: building programs, making buffers and
 * textures, describing attributes and copying colour between framebuffers. The helpers hold no
 * state of their own but leave OpenGL's changed, so a caller finds the new program current, the
 * new texture bound, or the two framebuffer bindings replaced.
 */
#include "platform/render/gl/Gl.h"

#include "platform/base/Log.h"

namespace pelto {
namespace {

using Message = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum kind, std::string_view prelude, std::string_view body) {
    // GLSL wants the version on the first line, so the prelude and its defines go after it.
    const std::string source = Concat("#version 300 es\nprecision highp float;\n", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that fails is attached all the same. Linking then fails too and is logged, and the
    // caller still gets a program name.
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("A shader does not compile: ", message.data());
    }
    glAttachShader(program, shader);
    // This just marks the shader for deletion. It lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

GLuint Gl::MakeProgram(std::string_view prelude, std::string_view vertex, std::string_view fragment) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, prelude, vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Log::Error("A shader does not link: ", message.data());
    }
    // `glUniform1i` writes to the current program, hence this call first. A sampler the shaders do
    // not use has location -1, which OpenGL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uAtlas"), AtlasUnit);
    glUniform1i(glGetUniformLocation(program, "uPatterns"), PatternUnit);
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), ShadowUnit);
    glUniform1i(glGetUniformLocation(program, "uPicture"), PictureUnit);
    glUniform1i(glGetUniformLocation(program, "uPictureDepth"), PictureDepthUnit);
    return program;
}

GLuint Gl::MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint Gl::MakeTexture(Unit unit, GLenum target, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    BindTexture(unit, target, texture);
    // The default filter reads mipmaps, and a texture without them would be incomplete and sample
    // as black.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

void Gl::BindTexture(Unit unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

void Gl::Attribute(GLuint location, int size, size_t stride, size_t offset, GLenum type) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so an unsigned byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Gl::Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void Gl::CopyColour(GLuint from, GLuint to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The two rectangles are equal, as OpenGL ES demands when the source is multisampled and the
    // copy resolves it.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace pelto
