#include "platform/render/gl/RenderTarget.h"

namespace pelto {

GLuint RenderTarget::Prepare(int width, int height, int samples) {
    if (_shape == std::array{width, height, samples}) {
        return _framebuffer;
    }
    _shape = {width, height, samples};
    if (!_framebuffer) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(2, _buffers.data());
    }
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    return _framebuffer;
}

}  // namespace pelto
