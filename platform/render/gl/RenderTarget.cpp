/*
 * Makes a framebuffer and its two buffers on demand and keeps them while the same shape is asked
 * for. `_shape` records the request they were made for, and all zeros means that there are none.
 * `Prepare` compares against it and attaches textures or renderbuffers according to the kind, and
 * `Release` resets it along with the names.
 */
#include "platform/render/gl/RenderTarget.h"

#include "platform/render/gl/Context.h"

namespace pelto {

GLuint RenderTarget::Prepare(int width, int height, int samples) {
    if (_kind != Kind::Drawn) {
        // Dropped before the comparison, or a changed number of samples would remake a target that
        // has none.
        samples = 0;
    }
    if (_shape == std::array{width, height, samples}) {
        // Nothing is bound on this path, while a remake leaves the framebuffer bound, so callers
        // should rely on neither.
        return _framebuffer;
    }
    _shape = {width, height, samples};
    ++Context::Statistics().buffersMade;
    if (!_framebuffer) {
        glGenFramebuffers(1, &_framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (_kind == Kind::Readable) {
        AttachTextures(width, height);
    } else {
        AttachRenderbuffers(width, height, samples, _kind == Kind::Drawn);
    }
    return _framebuffer;
}

void RenderTarget::Release() {
    if (!_framebuffer) {
        return;
    }
    if (_kind == Kind::Readable) {
        glDeleteTextures(2, _buffers.data());
    } else {
        glDeleteRenderbuffers(2, _buffers.data());
    }
    glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
    _buffers = {};
    // Without this, asking for the same size again would give back the deleted framebuffer's 0.
    _shape = {};
}

// Textures of a fixed size, as those that shaders read must be, so that another size needs new ones.
void RenderTarget::AttachTextures(int width, int height) {
    if (_buffers[0]) {
        glDeleteTextures(2, _buffers.data());
    }
    glGenTextures(2, _buffers.data());
    const auto attach = [&](GLuint texture, GLenum format, GLenum attachment) {
        Gl::BindTexture(Gl::PictureUnit, GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::AttachRenderbuffers(int width, int height, int samples, bool depth) {
    if (!_buffers[0]) {
        // The names are made once, as a renderbuffer can be given new storage in place.
        glGenRenderbuffers(2, _buffers.data());
    }
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Asking for 8 where 4 is the most gives 4. `_shape` keeps the 8, so that the next such
        // request still matches.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (depth) {
        attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
}

}  // namespace pelto
