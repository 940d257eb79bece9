/*
 * Keeps an offscreen frame and, when multisampling is in use, a separate multisampled scene that
 * is resolved into it. Resize must succeed first; a frame then goes through BindScene,
 * ResolveScene and BindFrame for what is drawn on top, and CopyTo or ReadPixels takes the result.
 * Without multisampling the scene is drawn straight into the frame. All of it, the destructor
 * included, needs the GL context current.
 */
#include "platform/render/GlFrameTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/engine/Log.h"

namespace {
// Zero samples gives ordinary single-sample storage, so both framebuffers can use this helper.
GLuint Renderbuffer(int samples, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

// Checks whichever framebuffer is bound, so call it right after attaching the buffers.
bool Complete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error(std::string("The ") + what + " framebuffer is incomplete");
    return false;
}
}  // namespace

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    GLuint framebuffers[] = {sceneFramebuffer_, frameFramebuffer_};
    GLuint renderbuffers[] = {sceneColor_, sceneDepth_, frameColor_, frameDepth_};
    // GL ignores the name 0 when deleting, so this also works before the first Resize or after a
    // partly failed one.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(4, renderbuffers);
    sceneFramebuffer_ = sceneColor_ = sceneDepth_ = frameFramebuffer_ = frameColor_ = frameDepth_ = 0;
    size_ = glm::ivec2(0);
}

bool GlFrameTarget::Resize(glm::ivec2 size) {
    if (size == size_ && frameFramebuffer_) return true;
    Release();
    // A minimised window may report 0 by 0; each side is raised to at least 1 so the storage is
    // not empty.
    size = glm::max(size, glm::ivec2(1));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // If 8 samples are wanted and the driver allows 4, 4 are used. A result of 1 or less skips the
    // scene framebuffer.
    samples_ = std::min(wantedSamples_, static_cast<int>(maxSamples));

    glGenFramebuffers(1, &frameFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
    frameColor_ = Renderbuffer(0, GL_RGBA8, size);
    frameDepth_ = Renderbuffer(0, GL_DEPTH24_STENCIL8, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    if (!Complete("frame")) return false;

    if (samples_ > 1) {
        glGenFramebuffers(1, &sceneFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
        sceneColor_ = Renderbuffer(samples_, GL_RGBA8, size);
        sceneDepth_ = Renderbuffer(samples_, GL_DEPTH24_STENCIL8, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        if (!Complete("scene")) return false;
    }
    // Stored last, so after a failure the size stays zero and a repeated request for a real size
    // builds the buffers again.
    size_ = size;
    return true;
}

void GlFrameTarget::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_ ? sceneFramebuffer_ : frameFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void GlFrameTarget::ResolveScene() const {
    if (!sceneFramebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFramebuffer_);
    // A multisample resolve needs source and destination rectangles of equal size. Depth is not
    // copied, so drawing after BindFrame meets the frame's own depth buffer.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTarget::BindFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void GlFrameTarget::CopyTo(unsigned int framebuffer, glm::ivec4 viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The viewport is x, y, width, height, while the blit wants corners: (100, 50, 800, 600) ends
    // at (900, 650). Linear filtering smooths the scaling when sizes differ.
    glBlitFramebuffer(0, 0, size_.x, size_.y, viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

std::vector<std::uint8_t> GlFrameTarget::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
    if (pixels.empty()) return pixels;
    // Some drivers (llvmpipe after a swap) read ahead of the frame's last
    // commands unless everything has finished.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFramebuffer_);
    // Rows must be tightly packed to fit the vector; a larger alignment left by other code could
    // pad them past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom.
    std::size_t row = static_cast<std::size_t>(size_.x) * 4;
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < size_.y / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (size_.y - 1 - y) * row);
    return pixels;
}
