#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/GlTextCache.h"
#include "platform/widgets/UiDrawList.h"

class GlParticleBatch;
class GlTextureCache;
class UiInput;

// Draws the interface over the scene. Every shape is a rounded rectangle
// drawn by its signed distance in the fragment shader, so edges stay smooth
// at any size; large rounded panels get a soft shadow below them.
class GlUiRenderer {
public:
    struct Frame {
        glm::ivec2 size{0};     // pixels of the frame
        float scale = 1.0f;     // frame pixels per canvas pixel
        int languageIndex = 0;
        double time = 0.0;      // unscaled seconds, for the caret
        const UiInput* input = nullptr;
    };

    GlUiRenderer(GlTextureCache& textures, GlTextCache& texts, GlParticleBatch& particles);
    ~GlUiRenderer();
    bool Init();
    void Draw(const UiDrawList& list, const Frame& frame);
    // Where the list's opaque shapes hide everything below them (frame
    // pixels, top row first): the scene need not be shaded there.
    std::vector<Rect> CoveredAreas(const UiDrawList& list, const Frame& frame);

private:
    struct Shape {
        Rect rect;                 // frame pixels
        float radius = 0.0f;
        glm::vec4 color{1.0f};
        int mode = 0;              // 0 shape, 1 sprite, 2 text coverage, 3 shadow, 4 solid rectangle
        unsigned int texture = 0;
        glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
        float radial = -1.0f;      // radial fill amount, or below 0 for none
        float softness = 1.0f;     // pixels of edge blur
        glm::vec4 flash{0.0f};
        float shade = 1.0f;
        bool cut = false;          // clear pixels are left out (a mask's stencil)
    };
    struct Look {
        float alpha = 1.0f;
        glm::vec4 flash{0.0f};
        float shade = 1.0f;
    };

    void DrawShape(const Shape& shape);
    // A shape that may be opaque: its middle, if it is, without blending.
    void DrawOpaqueShape(const Shape& shape);
    // The middle of an opaque shape that it covers wholly, if it is large enough to draw apart.
    static std::optional<Rect> SolidMiddle(const Shape& shape);
    // The largest band a rounded rectangle covers wholly (may be empty).
    static Rect CoveredBand(const Rect& rect, float radius);
    // The shape in quad, except in middle (which lies inside it).
    void DrawAround(const Shape& shape, const Rect& quad, const Rect& middle);
    // Only the part of the shape inside quad (frame pixels).
    void DrawShapeIn(const Shape& shape, const Rect& quad);
    // coveredAbove: an opaque shape of the same rectangle goes on top.
    void DrawShadow(const Rect& rect, float radius, float alpha, const Frame& frame, bool coveredAbove);
    // A mask's own image that only cuts and is not shown.
    static bool HiddenMask(const UiDrawItem& item);
    void DrawImage(const UiDrawItem& item, const Frame& frame);
    // The image of an item as a shape; false when nothing of it shows.
    bool ImageShape(const UiDrawItem& item, const Frame& frame, Shape& shape);
    // A mask's image goes into the stencil (up one level, or back down), unseen.
    void StencilMask(const UiDrawItem& item, const Frame& frame, bool begin);
    void DrawLabel(const UiDrawItem& item, const Frame& frame);
    void DrawTextInput(const UiDrawItem& item, const Frame& frame);
    void DrawToggle(const UiDrawItem& item, const Frame& frame);
    void DrawSlider(const UiDrawItem& item, const Frame& frame);
    void DrawParticles(const UiDrawItem& item, const Frame& frame);
    // Draws a text texture at a pixel position, scaled; returns its drawn width.
    float DrawTexture(const GlTextCache::Entry& entry, glm::vec2 at, glm::vec2 scale, glm::vec4 color, const Look& look);
    void Clip(const Rect& pixels, const Frame& frame, bool on);
    static Look LookOf(const UiDrawItem& item);
    static Rect ToPixels(const Rect& canvas, float scale);
    static Rect QuadOf(const Shape& shape);

    GlTextureCache& textures_;
    GlTextCache& texts_;
    GlParticleBatch& particles_;
    // Shape kinds: 0 shape, 1 sprite, 2 text coverage, 3 shadow, 4 solid rectangle.
    static constexpr int kSolidMode = 4;
    static constexpr int kModes = 5;
    struct Variant {
        std::unique_ptr<GlProgram> program;
        bool tried = false;
    };
    // The program of a kind of shape, with or without a radial fill and the
    // cut of clear pixels; null when it does not build.
    GlProgram* Program(int mode, bool radial, bool cut);

    std::array<Variant, kModes * 4> programs_;
    int maskDepth_ = 0;  // masks open around what is drawn now
    GlProgram* current_ = nullptr;  // the program in use while drawing a list
    unsigned int vertexArray_ = 0, vertexBuffer_ = 0;
    glm::ivec2 frameSize_{0};
};
