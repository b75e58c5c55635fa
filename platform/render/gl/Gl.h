#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

/// Small helpers over OpenGL.
namespace pelto::Gl {

/// What each texture unit is kept for. Shaders name them uAtlas, uPatterns, uShadowMap, uPicture and uPictureDepth.
enum Unit { AtlasUnit, PatternUnit, ShadowUnit, PictureUnit, PictureDepthUnit };

/// `prelude` goes before both sources. A fault in them is logged as an error.
GLuint MakeProgram(std::string_view prelude, std::string_view vertex, std::string_view fragment);
GLuint MakeBuffer();
/// Leaves it bound on that unit.
GLuint MakeTexture(Unit unit, GLenum target, GLint wrap);
void BindTexture(Unit unit, GLenum target, GLuint texture);
/// Describes one attribute of the bound array buffer. Bytes are read as 0 to 1.
void Attribute(GLuint location, int size, size_t stride, size_t offset, GLenum type = GL_FLOAT);
void Switch(GLenum feature, bool on);
/// Copies the colour of a framebuffer's lower left `width` by `height` pixels to another's.
void CopyColour(GLuint from, GLuint to, int width, int height);

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

}  // namespace pelto::Gl
