#pragma once

#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

// The offscreen buffers a frame is drawn into: a multisampled one for the 3D
// scene (when samples > 1), resolved into the frame's own colour buffer, on
// which the interface is drawn. The finished frame is copied to the window
// and can be read back. Buffers are made on the first Resize.
class GlFrameTarget {
public:
    explicit GlFrameTarget(int wantedSamples) : wantedSamples_(wantedSamples) {}
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Creates the buffers for this size when it changed; false on a driver failure.
    bool Resize(glm::ivec2 size);
    glm::ivec2 size() const { return size_; }
    bool multisampled() const { return wantedSamples_ > 1; }
    void BindScene() const;
    void ResolveScene() const;
    void BindFrame() const;
    // Copies the frame to the window's framebuffer at viewport (x, y, w, h; y from the bottom).
    void CopyTo(unsigned int framebuffer, glm::ivec4 viewport) const;
    // RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Release();

    glm::ivec2 size_{0};
    int wantedSamples_ = 0;
    int samples_ = 0;
    unsigned int sceneFramebuffer_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    unsigned int frameFramebuffer_ = 0, frameColor_ = 0, frameDepth_ = 0;
};
