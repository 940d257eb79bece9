#pragma once

#include <memory>
#include <string>
#include <glm/glm.hpp>

#include "platform/desktop/WindowOptions.h"

struct SDL_Window;

// The game's drawing surface: an SDL window with an OpenGL ES 3.0 context,
// or the same without anything on screen (SDL's offscreen driver on EGL)
// for headless drawing.
class SdlWindowBackend {
public:
    // Null with a reason when no context can be had.
    static std::unique_ptr<SdlWindowBackend> Open(const WindowOptions& options, std::string& error);
    // Whether a window can be shown: SDL has a real video driver, not only its
    // offscreen or dummy ones (unless SDL_VIDEODRIVER asks for those). When it
    // can, video stays initialised for Open to reuse.
    static bool DisplayAvailable(std::string& why);
    ~SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // In pixels of the drawing surface, which HiDPI screens make larger than the window.
    glm::ivec2 drawableSize() const;
    // In the window's own coordinates, as mouse events report them.
    glm::ivec2 windowSize() const;
    bool offscreen() const { return offscreen_; }
    SDL_Window* window() const { return window_; }
    void Present();

private:
    SdlWindowBackend() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};
