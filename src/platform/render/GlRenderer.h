#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include <glm/glm.hpp>

#include "platform/render/GlSceneRenderer.h"
#include "platform/widgets/PanelMotion.h"
#include "platform/engine/Renderer.h"
#include "platform/widgets/UiDrawList.h"

class Engine;
class FontLibrary;
class GlFrameTarget;
class GlMeshCache;
class GlParticleBatch;
class GlTextCache;
class GlTextureCache;
class GlUiRenderer;
class SdlWindowBackend;
class TextLayout;
class UiInput;

// Draws each frame: the main camera's 3D scene, then every active canvas on
// top, into the 1080 x 1920 canvas scaled to fit the window and letterboxed.
// A frame is drawn only when what it shows changed; when the screen is
// still the window is left alone and the main loop may sleep.
class GlRenderer : public Renderer {
public:
    // Null (logged) when the shaders or buffers cannot be made.
    static std::unique_ptr<GlRenderer> Create(Engine& engine, SdlWindowBackend& backend);
    ~GlRenderer() override;

    void Draw(Engine& engine) override;
    // Draws now, changed or not.
    void Render();
    // Writes the current picture of the canvas as PNG.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Keeps frames coming for this long (unscaled seconds), for motion the
    // renderer cannot see coming.
    void RequestFrames(double seconds);
    // The language index (0 en .. 8 ko) that picks the CJK font.
    void SetLanguageIndexSource(std::function<int()> source) override { languageIndex_ = std::move(source); }
    void SetInput(const UiInput* input) { input_ = input; }

    // Something moves: the loop should keep stepping at full rate.
    bool wantsFrames() const { return wantsFrames_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }
    const PanelMotion& motion() const { return motion_; }
    // The canvas point under a pixel of the drawable surface (y down).
    glm::vec2 DrawableToCanvas(glm::vec2 pixel) const;
    // The canvas's place in the drawable surface: x, y (from the top), width, height.
    glm::ivec4 CanvasViewport() const;
    // The RGBA pixels of the last frame drawn offscreen (every frame of a
    // headless run, and screenshots), top row first.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2& size) const;
    // Meshes, draw calls and triangles of the last drawn 3D scene.
    const GlSceneRenderer::Stats& sceneStats() const;
    bool softwareGl() const { return softwareGl_; }

private:
    GlRenderer(Engine& engine, SdlWindowBackend& backend);
    bool Init();
    // readBack: into the offscreen frame even when it could go straight to the window.
    void DrawFrame(bool readBack);
    bool DrawsIntoWindow() const;
    void Presented();
    int LanguageIndex() const;
    std::uint64_t FrameHash(double now) const;

    Engine& engine_;
    SdlWindowBackend& backend_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<GlTextCache> texts_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlParticleBatch> particles_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    std::unique_ptr<GlFrameTarget> target_;
    PanelMotion motion_;
    UiDrawList list_;
    std::function<int()> languageIndex_;
    const UiInput* input_ = nullptr;
    std::uint64_t lastHash_ = 0;
    bool drewOnce_ = false;
    bool softwareGl_ = false;
    bool wantsFrames_ = true;
    double framesUntil_ = 0.0;
    std::int64_t framesDrawn_ = 0;
};
