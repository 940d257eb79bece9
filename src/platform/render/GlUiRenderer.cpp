/*
 * Draws a list of interface items over the frame, in list order, as quads whose shapes are worked
 * out in a fragment shader. Draw sets the GL state and hands each visible item to the method for
 * its kind; these turn canvas rectangles into frame pixels, fill in a Shape and end in
 * DrawShapeIn, which picks the program, sets its uniforms and draws. Large opaque shapes are split
 * so that their middle needs no blending. Masks work through the stencil buffer, with maskDepth_
 * as the current nesting level. Init must succeed before the first Draw.
 */
#include "platform/render/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlParticleBatch.h"
#include "platform/render/LabelText.h"
#include "platform/render/GlTextureCache.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Palette.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UiInput.h"

namespace {
// Stretches a unit corner over uQuad, in pixels from the top left, and turns y round for GL. In a
// viewport of 800 x 600, pixel (400, 0) lands at (0, 1), the middle of the top edge.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uQuad;
uniform vec2 uViewport;
out vec2 vPosition;
void main() {
    vPosition = uQuad.xy + aCorner * uQuad.zw;
    gl_Position = vec4(vPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - vPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// One program per kind of shape and with or without a radial fill, chosen by
// the defines put before this body: software GL runs every line of a shader
// for every pixel, so each kind pays only for its own work.
const char* kFragment = R"(
precision highp float;
in vec2 vPosition;
uniform vec4 uRect;
uniform float uRadius;
uniform float uSoftness;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uUv;
uniform float uRadial;
uniform vec4 uFlash;
uniform float uShade;
out vec4 outColor;

float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec2 halfSize = uRect.zw * 0.5;
    vec2 p = vPosition - (uRect.xy + halfSize);
#if MODE == 2 || MODE == 4
    float cover = 1.0;
#else
    float d = roundedBox(p, halfSize, min(uRadius, min(halfSize.x, halfSize.y)));
#if MODE == 3
    float cover = 1.0 - smoothstep(-uSoftness, uSoftness, d);
#else
    float cover = clamp(0.5 - d / uSoftness, 0.0, 1.0);
#endif
#endif
    vec4 color = uColor;
#if MODE == 1 || MODE == 2
    vec2 uv = mix(uUv.xy, uUv.zw, clamp((vPosition - uRect.xy) / uRect.zw, 0.0, 1.0));
#endif
#if MODE == 1
    vec4 texel = texture(uTexture, uv);
    color *= vec4(texel.rgb / max(texel.a, 0.0001), texel.a);
#elif MODE == 2
    color.a *= texture(uTexture, uv).r;
#endif
#if RADIAL
    float angle = atan(p.x, -p.y);
    if ((angle < 0.0 ? angle + 6.2831853 : angle) / 6.2831853 > uRadial) discard;
#endif
    color.rgb = mix(color.rgb, uFlash.rgb, uFlash.a) * uShade;
    float a = color.a * cover;
#if CUT
    if (a < 0.001) discard;
#endif
    outColor = vec4(color.rgb * a, a);
}
)";

constexpr float kShadowOffset = 10.0f;   // canvas pixels
constexpr float kShadowBlur = 20.0f;
constexpr float kShadowMinSide = 60.0f;
constexpr float kInputPadding = 28.0f;
// The caret shows for this long and then hides for as long.
constexpr double kCaretBlink = 0.53;
// An opaque shape whose covered middle is at least this large (frame
// pixels) draws it as a plain rectangle without blending, and only the rest
// by distance.
constexpr float kSolidMinSide = 16.0f;
// Applies together with the side limit: a middle of 16 x 100 is too small, one of 16 x 256 just
// enough.
constexpr float kSolidMinArea = 64.0f * 64.0f;

glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {glm::vec3(color), color.a * alpha}; }
}  // namespace

GlUiRenderer::GlUiRenderer(GlTextureCache& textures, GlTextCache& texts, GlParticleBatch& particles)
    : textures_(textures), texts_(texts), particles_(particles) {}

GlUiRenderer::~GlUiRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

bool GlUiRenderer::Init() {
    // The plain shape's program proves the shaders build; the others are
    // compiled when a shape first needs them.
    if (!Program(0, false, false)) return false;
    // In the order of a triangle strip. The buffer stays as it is from here on, because uQuad
    // gives each shape its place and size.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    return true;
}

// Gives the program for one kind of shape, or null when it did not build. Modes 0 and 1 are a
// rounded box without and with a picture, 2 takes its alpha from a coverage texture, 3 is a
// blurred box and 4 a flat fill with no edge. Callers must keep the mode in range, as it goes
// straight into the array index.
GlProgram* GlUiRenderer::Program(int mode, bool radial, bool cut) {
    // Four variants per mode: mode 2 without radial fill but with cut is 2 * 4 + 0 + 1 = 9.
    Variant& variant = programs_[static_cast<std::size_t>(mode) * 4 + (radial ? 2 : 0) + (cut ? 1 : 0)];
    if (!variant.tried) {
        // Set before compiling, so a program that fails is not compiled again for every shape.
        variant.tried = true;
        // The version line has to stay first in a shader, which is why the defines go between it
        // and the body.
        std::string source = "#version 300 es\n#define MODE " + std::to_string(mode) + "\n#define RADIAL " +
                             (radial ? "1" : "0") + "\n#define CUT " + (cut ? "1" : "0") + "\n" + kFragment;
        variant.program = GlProgram::Create("interface", kVertex, source.c_str());
    }
    return variant.program.get();
}

Rect GlUiRenderer::ToPixels(const Rect& canvas, float scale) {
    return {canvas.x * scale, canvas.y * scale, canvas.width * scale, canvas.height * scale};
}

GlUiRenderer::Look GlUiRenderer::LookOf(const UiDrawItem& item) { return {item.alpha, item.flash, item.shade}; }

// The area in which a shape can leave ink. A smoothed edge reaches about half a pixel outside the
// rectangle, so one pixel is enough for the sharp kinds. A blurred one fades out at softness
// beyond the edge, well inside a pad of twice that.
Rect GlUiRenderer::QuadOf(const Shape& shape) {
    // Blurred edges reach beyond the rectangle.
    float pad = shape.mode == 3 ? shape.softness * 2.0f : 1.0f;
    return {shape.rect.x - pad, shape.rect.y - pad, shape.rect.width + 2 * pad, shape.rect.height + 2 * pad};
}

void GlUiRenderer::DrawShape(const Shape& shape) { DrawShapeIn(shape, QuadOf(shape)); }

Rect GlUiRenderer::CoveredBand(const Rect& rect, float radius) {
    // Between the rounded corners, a pixel clear of the smoothed edge: the
    // wider of the band across and the band down.
    float inset = std::ceil(std::min(radius, std::min(rect.width, rect.height) * 0.5f) + 1.0f);
    Rect across{rect.x + inset, rect.y + 1.0f, rect.width - 2 * inset, rect.height - 2.0f};
    Rect down{rect.x + 1.0f, rect.y + inset, rect.width - 2.0f, rect.height - 2 * inset};
    // Negative sides count as no area, since two of them would multiply to a positive one. With no
    // area at all the result may have negative sides, which both callers test for.
    auto area = [](const Rect& r) { return r.width > 0.0f && r.height > 0.0f ? r.width * r.height : 0.0f; };
    return area(across) >= area(down) ? across : down;
}

// The part of a shape that surely hides what is behind it, or nothing. Pictures may have holes,
// radial fills leave out a sector and translucent colours let the back through, so none of them
// qualify. Both drawing and CoveredAreas rely on this answer.
std::optional<Rect> GlUiRenderer::SolidMiddle(const Shape& shape) {
    if (shape.mode != 0 || shape.radial >= 0.0f || shape.color.a < 0.999f) return std::nullopt;
    Rect middle = CoveredBand(shape.rect, shape.radius);
    if (middle.width < kSolidMinSide || middle.height < kSolidMinSide || middle.width * middle.height < kSolidMinArea)
        return std::nullopt;
    return middle;
}

// Draws the quad except for the middle, as four bands: top and bottom over the full width, left
// and right at the middle's height. They must not overlap, as blending would darken a translucent
// shape twice there. The middle has to lie inside the quad; bands without area are dropped by
// DrawShapeIn.
void GlUiRenderer::DrawAround(const Shape& shape, const Rect& quad, const Rect& middle) {
    float bottom = middle.y + middle.height, right = middle.x + middle.width;
    DrawShapeIn(shape, {quad.x, quad.y, quad.width, middle.y - quad.y});
    DrawShapeIn(shape, {quad.x, bottom, quad.width, quad.y + quad.height - bottom});
    DrawShapeIn(shape, {quad.x, middle.y, middle.x - quad.x, middle.height});
    DrawShapeIn(shape, {right, middle.y, quad.x + quad.width - right, middle.height});
}

void GlUiRenderer::DrawOpaqueShape(const Shape& shape) {
    std::optional<Rect> middle = SolidMiddle(shape);
    if (!middle) return DrawShape(shape);
    // What blending gives for an opaque colour, without reading the frame:
    // software GL also drops whatever was drawn before on the tiles it covers.
    Shape solid = shape;
    solid.mode = kSolidMode;
    // The rest of the renderer counts on blending being on, so it must come back before the edge
    // is drawn.
    glDisable(GL_BLEND);
    DrawShapeIn(solid, *middle);
    glEnable(GL_BLEND);
    DrawAround(shape, QuadOf(shape), *middle);
}

// Draws the part of a shape that falls inside the quad. The shader measures from shape.rect and
// not from the quad, so a shape drawn in several pieces fits together without seams.
void GlUiRenderer::DrawShapeIn(const Shape& shape, const Rect& quad) {
    // An empty rectangle must stop here, because the shader divides by its size to find texture
    // coordinates.
    if (shape.rect.width <= 0.0f || shape.rect.height <= 0.0f || shape.color.a <= 0.0f) return;
    if (quad.width <= 0.0f || quad.height <= 0.0f) return;
    if (shape.mode < 0 || shape.mode >= kModes) return;
    GlProgram* program = Program(shape.mode, shape.radial >= 0.0f, shape.cut);
    if (!program) return;
    // Skips needless program changes. This holds only while current_ matches what GL has bound, so
    // whoever binds another program must reset it.
    if (program != current_) {
        program->Use();
        current_ = program;
    }
    // Uniforms belong to a program and keep their old values, so they are all given again for each
    // draw.
    program->Set("uViewport", glm::vec2(frameSize_));
    program->Set("uTexture", 0);
    program->Set("uQuad", glm::vec4(quad.x, quad.y, quad.width, quad.height));
    program->Set("uRect", glm::vec4(shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height));
    program->Set("uRadius", shape.radius);
    // The shader divides by the softness, so it must not reach zero.
    program->Set("uSoftness", std::max(shape.softness, 0.5f));
    program->Set("uColor", shape.color);
    program->Set("uUv", shape.uv);
    program->Set("uRadial", shape.radial);
    program->Set("uFlash", shape.flash);
    program->Set("uShade", shape.shade);
    // Without a texture the former binding stays, which does no harm as the untextured modes do
    // not sample.
    if (shape.texture) glBindTexture(GL_TEXTURE_2D, shape.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Draws a blurred copy of a box a little below it. It must come before the box itself.
// coveredAbove promises that an opaque box of the same rect and radius follows, so that the hidden
// middle can be skipped.
void GlUiRenderer::DrawShadow(const Rect& rect, float radius, float alpha, const Frame& frame, bool coveredAbove) {
    Shape shadow;
    shadow.rect = rect;
    shadow.rect.y += kShadowOffset * frame.scale;
    shadow.radius = radius;
    shadow.mode = 3;
    // At scale 1 this is 10, so the shadow fades from 10 pixels inside its edge to 10 outside, and
    // the quad reaches 20 out.
    shadow.softness = kShadowBlur * frame.scale * 0.5f;
    shadow.color = WithAlpha(Palette::shadow, alpha);
    Rect quad = QuadOf(shadow);
    // Under an opaque shape only the rim of the shadow shows: what the shape
    // covers is left out.
    Rect hidden = CoveredBand(rect, radius);
    // The quad has moved down with the shadow while the hidden band has not, so the band is held
    // to the quad's height as DrawAround requires.
    float hiddenBottom = std::min(hidden.y + hidden.height, quad.y + quad.height);
    hidden.y = std::max(hidden.y, quad.y);
    hidden.height = hiddenBottom - hidden.y;
    if (!coveredAbove || hidden.width <= 0.0f || hidden.height <= 0.0f) return DrawShapeIn(shadow, quad);
    DrawAround(shadow, quad, hidden);
}

// Works out the shape of an image item for drawing, for masks and for CoveredAreas, so that the
// three agree. False means that a fill of zero leaves nothing to show, and the shape is then not
// to be drawn. May load a texture on the way. The item's component must be an Image, since it is
// cast unchecked.
bool GlUiRenderer::ImageShape(const UiDrawItem& item, const Frame& frame, Shape& shape) {
    const auto& image = *static_cast<const Image*>(item.component);
    shape.rect = ToPixels(item.rect, frame.scale);
    // The smaller scale keeps corners round when an item is stretched one way.
    shape.radius = image.cornerRadius * frame.scale * std::min(item.scale.x, item.scale.y);
    shape.color = WithAlpha(image.color, item.alpha);
    shape.flash = item.flash;
    shape.shade = item.shade;
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fill) {
        case ImageFill::None: break;
        // Keeps the left part and cuts the picture by the same share, so it is uncovered rather
        // than squeezed: a quarter of 200 pixels is 50 wide and shows the first quarter.
        case ImageFill::Horizontal:
            shape.rect.width *= fill;
            shape.uv.z = fill;
            break;
        // Grows from the bottom: at a quarter of 100 pixels the top moves down 75, the height is
        // 25 and the picture starts at 0.75.
        case ImageFill::Vertical:
            shape.rect.y += shape.rect.height * (1.0f - fill);
            shape.rect.height *= fill;
            shape.uv.y = 1.0f - fill;
            break;
        // The rectangle stays whole and the shader discards by angle, clockwise from the top, so
        // 0.25 leaves the upper right quarter.
        case ImageFill::Radial: shape.radial = fill; break;
    }
    if (image.fill != ImageFill::None && fill <= 0.0f) return false;
    // A generated texture goes before a sprite name. If neither gives a texture, the mode is left
    // alone and the image is drawn as a plain coloured box.
    const GlTextureCache::Texture* texture = image.texture   ? textures_.Generated(image.texture)
                                             : image.sprite.empty() ? nullptr
                                                                    : textures_.Sprite(image.sprite);
    if (texture) {
        shape.mode = 1;
        shape.texture = texture->id;
    }
    return true;
}

// Lists, in frame pixels, the areas that images in the list surely cover, without drawing
// anything. Whatever lies behind them cannot be seen. Leaving an area out is harmless, while one
// too many would be a visible hole, so doubtful items are passed over.
std::vector<Rect> GlUiRenderer::CoveredAreas(const UiDrawList& list, const Frame& frame) {
    std::vector<Rect> covered;
    int masks = 0;  // what a mask holds may be cut: it covers nothing for sure
    for (const UiDrawItem& item : list.items()) {
        if (item.kind == UiItemKind::MaskBegin) ++masks;
        if (item.kind == UiItemKind::MaskEnd) --masks;
        if (masks > 0 || item.kind != UiItemKind::Image || item.alpha <= 0.0f || HiddenMask(item)) continue;
        Shape shape;
        if (!ImageShape(item, frame, shape)) continue;
        if (std::optional<Rect> middle = SolidMiddle(shape)) covered.push_back(*middle);
    }
    return covered;
}

// True for the image of a mask that should cut its contents but not be seen itself. StencilMask
// still uses its shape.
bool GlUiRenderer::HiddenMask(const UiDrawItem& item) {
    auto* mask = item.object->GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}

void GlUiRenderer::DrawImage(const UiDrawItem& item, const Frame& frame) {
    if (HiddenMask(item)) return;
    const auto& image = *static_cast<const Image*>(item.component);
    Shape shape;
    if (!ImageShape(item, frame, shape)) return;
    // Rounded, solid panels and buttons float a little above what is behind.
    bool panel = shape.mode == 0 && image.cornerRadius > 0.0f && image.fill == ImageFill::None &&
                 shape.color.a >= 0.5f && std::min(item.rect.width, item.rect.height) >= kShadowMinSide &&
                 item.rect.width < UiRect::kCanvasWidth * 0.95f;
    // Drawn before the panel so that it lies underneath; its middle is left out only when the
    // panel is opaque enough to hide it.
    if (panel) DrawShadow(shape.rect, shape.radius, item.alpha * image.color.a, frame, shape.color.a >= 0.999f);
    DrawOpaqueShape(shape);
}

// Draws a cached text with its layout's corner at the given point and returns the width without
// padding, so that a following text can start right after it.
float GlUiRenderer::DrawTexture(const GlTextCache::Entry& entry, glm::vec2 at, glm::vec2 scale, glm::vec4 color,
                                const Look& look) {
    Shape shape;
    // The quad grows by the texture's clear border on each side. This mode has no edge of its own,
    // and beyond the rectangle the border's texels repeat, so they must be clear or the ink would
    // smear outwards.
    glm::vec2 padding = static_cast<float>(entry.padding) * scale;
    // Whole pixels keep unscaled text sharp: x 10.4 with a padding of 2 starts at 8, and a text 30
    // wide gets a rectangle of 34.
    shape.rect = {std::round(at.x) - padding.x, std::round(at.y) - padding.y, entry.width * scale.x + 2.0f * padding.x,
                  entry.height * scale.y + 2.0f * padding.y};
    shape.mode = 2;
    shape.texture = entry.texture;
    shape.color = WithAlpha(color, look.alpha);
    shape.flash = look.flash;
    shape.shade = look.shade;
    DrawShape(shape);
    return entry.width * scale.x;
}

void GlUiRenderer::Clip(const Rect& pixels, const Frame& frame, bool on) {
    if (!on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    int x = static_cast<int>(std::floor(pixels.x)), y = static_cast<int>(std::floor(pixels.y));
    int w = static_cast<int>(std::ceil(pixels.width)), h = static_cast<int>(std::ceil(pixels.height));
    // GL counts the scissor from the bottom: y 20 and height 30 in a frame 600 high give 550.
    // Negative sizes are a GL error, hence the limits.
    glScissor(x, frame.size.y - (y + h), std::max(w, 0), std::max(h, 0));
}

void GlUiRenderer::DrawLabel(const UiDrawItem& item, const Frame& frame) {
    const auto& label = *static_cast<const TextLabel*>(item.component);
    if (label.text.empty()) return;
    Rect box = ToPixels(item.rect, frame.scale);
    TextLayout::Style style = LabelText::StyleOf(label, box, item.scale, frame.scale, frame.languageIndex);
    GlTextCache::Entry entry = texts_.Get(label.text, style);
    float width = entry.width * item.scale.x, height = entry.height * item.scale.y;
    glm::vec2 at = LabelText::Place(label, box, width, height, entry.fits);
    // Text too large for its box is cut at the box. The scissor must go off again straight after,
    // or the following items would be cut too.
    if (!entry.fits) Clip(box, frame, true);
    DrawTexture(entry, at, item.scale, label.color, LookOf(item));
    if (!entry.fits) Clip(box, frame, false);
}

// Draws the field, the typed text, the text still being composed and the caret, from left to right
// along x. The field comes before the clip, which is narrower than the box and would cut its ends.
void GlUiRenderer::DrawTextInput(const UiDrawItem& item, const Frame& frame) {
    const auto& input = *static_cast<const TextInput*>(item.component);
    Rect box = ToPixels(item.rect, frame.scale);
    Look look = LookOf(item);
    // An Image on the same object serves as the background instead.
    if (!item.object->GetComponent<Image>()) {
        // A white field, ringed in rose while it has the keyboard.
        float radius = std::min(box.height * 0.5f, 32.0f * frame.scale);
        Shape ring{box, radius, WithAlpha(input.focused ? Palette::rose : Palette::pink, look.alpha)};
        DrawShape(ring);
        float inset = 4.0f * frame.scale;
        Shape field{{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset},
                    radius - inset, WithAlpha(Palette::white, look.alpha)};
        DrawShape(field);
    }
    float pad = kInputPadding * frame.scale;
    Rect inner{box.x + pad, box.y, std::max(0.0f, box.width - 2 * pad), box.height};
    TextLayout::Style style;
    // The size follows the height within limits, in canvas pixels: a field 100 high gets 42, one
    // 40 high gets 24 instead of 16.8. At least 1 remains after scaling.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(std::clamp(item.rect.height * 0.42f, 24.0f, 60.0f) *
                                                                frame.scale)));
    style.alignment = TextAlignment::Left;
    style.languageIndex = frame.languageIndex;
    const std::string& composing = input.focused && frame.input ? frame.input->composition() : std::string();
    bool empty = input.text.empty() && composing.empty();
    // Empty entries have width 0 and texture 0, so a part without text adds no width and is not
    // drawn.
    GlTextCache::Entry typed{}, composed{};
    if (!empty && !input.text.empty()) typed = texts_.Get(input.text, style);
    if (!composing.empty()) composed = texts_.Get(composing, style);
    float total = static_cast<float>(typed.width + composed.width);
    // The end of a long text stays in view, where the caret is.
    float x = inner.x + std::min(0.0f, inner.width - total);
    Clip(inner, frame, true);
    if (empty && !input.placeholder.empty()) {
        GlTextCache::Entry hint = texts_.Get(input.placeholder, style);
        DrawTexture(hint, {inner.x, box.y + (box.height - hint.height) * 0.5f}, glm::vec2(1.0f),
                    WithAlpha(Palette::plumSoft, 0.6f), look);
    }
    // The taller of both parts sets one line for them, and the font size is the least it can be.
    float lineHeight = static_cast<float>(std::max({typed.height, composed.height, style.pixelSize}));
    float top = box.y + (box.height - lineHeight) * 0.5f;
    if (typed.texture) x += DrawTexture(typed, {x, top}, glm::vec2(1.0f), Palette::plum, look);
    if (composed.texture) {
        float start = x;
        x += DrawTexture(composed, {x, top}, glm::vec2(1.0f), Palette::rose, look);
        // Underlines the composed part from its start to where x has moved, to tell it from text
        // already entered.
        DrawShape({{start, top + lineHeight - 2.0f * frame.scale, x - start, 2.0f * frame.scale}, 0.0f,
                   WithAlpha(Palette::rose, look.alpha)});
    }
    // A full cycle is 1.06: the caret shows in its first half.
    bool caretOn = std::fmod(frame.time, 2.0 * kCaretBlink) < kCaretBlink;
    if (input.focused && caretOn) {
        float caretHeight = style.pixelSize * 1.15f;
        DrawShape({{x + 1.0f, box.y + (box.height - caretHeight) * 0.5f, std::max(2.0f, 3.0f * frame.scale), caretHeight},
                   1.5f * frame.scale, WithAlpha(Palette::rose, look.alpha)});
    }
    Clip(inner, frame, false);
}

void GlUiRenderer::DrawToggle(const UiDrawItem& item, const Frame& frame) {
    const auto& toggle = *static_cast<const Toggle*>(item.component);
    Rect box = ToPixels(item.rect, frame.scale);
    // Fits a track of 1.8 to 1 into the box: in one of 90 x 90 it is 90 wide and 50 high, centred.
    float height = std::min(box.height, box.width / 1.8f), width = height * 1.8f;
    Rect track{box.x + (box.width - width) * 0.5f, box.y + (box.height - height) * 0.5f, width, height};
    Look look = LookOf(item);
    DrawShape({track, height * 0.5f, WithAlpha(toggle.isOn ? Palette::mint : Palette::pink, look.alpha), 0, 0,
               {0, 0, 1, 1}, -1.0f, 1.0f, look.flash, look.shade});
    // The knob takes 80 percent of the track's height, with the same gap at the end where it
    // rests.
    float inset = height * 0.1f, knob = height - 2 * inset;
    Rect dot{toggle.isOn ? track.x + width - inset - knob : track.x + inset, track.y + inset, knob, knob};
    DrawShadow(dot, knob * 0.5f, look.alpha * 0.6f, frame, false);
    DrawShape({dot, knob * 0.5f, WithAlpha(Palette::white, look.alpha)});
}

void GlUiRenderer::DrawSlider(const UiDrawItem& item, const Frame& frame) {
    const auto& slider = *static_cast<const Slider*>(item.component);
    Rect box = ToPixels(item.rect, frame.scale);
    Look look = LookOf(item);
    float span = slider.maxValue - slider.minValue;
    // An empty range would divide by zero and counts as 0. A reversed one still works: from 10 to
    // 0, the value 5 gives 0.5.
    float fraction = span != 0.0f ? std::clamp((slider.value - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    float trackHeight = std::min(box.height * 0.3f, 24.0f * frame.scale);
    Rect track{box.x, box.y + (box.height - trackHeight) * 0.5f, box.width, trackHeight};
    DrawShape({track, trackHeight * 0.5f, WithAlpha(Palette::pink, look.alpha)});
    Rect filled = track;
    filled.width *= fraction;
    DrawShape({filled, trackHeight * 0.5f, WithAlpha(Palette::rose, look.alpha), 0, 0, {0, 0, 1, 1}, -1.0f, 1.0f,
               look.flash, look.shade});
    float knob = std::min(box.height * 0.8f, 64.0f * frame.scale);
    // Centred on the end of the filled part, so at 0 and 1 half of the knob stands out beyond the
    // track.
    Rect dot{track.x + track.width * fraction - knob * 0.5f, box.y + (box.height - knob) * 0.5f, knob, knob};
    DrawShadow(dot, knob * 0.5f, look.alpha * 0.6f, frame, false);
    DrawShape({dot, knob * 0.5f, WithAlpha(Palette::white, look.alpha), 0, 0, {0, 0, 1, 1}, -1.0f, 1.0f, look.flash,
               look.shade});
}

void GlUiRenderer::DrawParticles(const UiDrawItem& item, const Frame& frame) {
    const auto& system = *static_cast<const ParticleSystem*>(item.component);
    Rect box = ToPixels(item.rect, frame.scale);
    // Bottom and top are swapped so that y runs down in pixels, as in the rest of the interface.
    glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(frame.size.x), static_cast<float>(frame.size.y), 0.0f);
    glm::mat4 place = glm::translate(glm::mat4(1.0f), glm::vec3(box.x + box.width * 0.5f, box.y + box.height * 0.5f, 0));
    // Flat on the canvas: depth would only clip them.
    place = glm::scale(place, glm::vec3(frame.scale * item.scale.x, frame.scale * item.scale.y, 0.0f));
    particles_.Draw(system, projection, place, glm::vec3(frame.scale, 0, 0), glm::vec3(0, frame.scale, 0), item.alpha);
    current_ = nullptr;  // the particles bound their own program
    // The shapes need their own vertex array back after the batch has drawn.
    glBindVertexArray(vertexArray_);
}

// Opens or closes a mask by drawing its image into the stencil buffer alone. Opening raises the
// pixels at the current depth by one, closing lowers them again, and in between drawing passes
// only where the stencil equals maskDepth_. Nested masks therefore show where all of them overlap.
// The closing item must give the same shape as the opening one, or raised pixels would be left
// behind.
void GlUiRenderer::StencilMask(const UiDrawItem& item, const Frame& frame, bool begin) {
    if (begin && maskDepth_ == 0) {
        // Clearing obeys the stencil mask, so this must come first. Only the outermost mask
        // clears, as inner ones need the levels already there.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    auto* image = item.object->GetComponent<Image>();
    UiDrawItem own = item;
    // The item's own component is not the image, and ImageShape casts whatever it is given.
    own.component = image;
    Shape shape;
    bool shows = image && ImageShape(own, frame, shape);
    // Discards nearly clear pixels. Without it the whole quad would change the stencil, rounded
    // corners and see-through parts of a picture included.
    shape.cut = true;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, maskDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, begin ? GL_INCR : GL_DECR);
    // If nothing shows, no pixel reaches the new depth and the mask's contents stay hidden.
    if (shows) DrawShape(shape);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    maskDepth_ += begin ? 1 : -1;
    glStencilFunc(GL_EQUAL, maskDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (maskDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

void GlUiRenderer::Draw(const UiDrawList& list, const Frame& frame) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader gives colour already multiplied by alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // Other renderers may have bound a program since the last call.
    current_ = nullptr;
    frameSize_ = frame.size;
    glBindVertexArray(vertexArray_);
    for (const UiDrawItem& item : list.items()) {
        if (item.alpha <= 0.0f) continue;
        switch (item.kind) {
            case UiItemKind::Image: DrawImage(item, frame); break;
            case UiItemKind::Text: DrawLabel(item, frame); break;
            case UiItemKind::TextInput: DrawTextInput(item, frame); break;
            case UiItemKind::Toggle: DrawToggle(item, frame); break;
            case UiItemKind::Slider: DrawSlider(item, frame); break;
            case UiItemKind::Particles: DrawParticles(item, frame); break;
            case UiItemKind::MaskBegin: StencilMask(item, frame, true); break;
            case UiItemKind::MaskEnd: StencilMask(item, frame, false); break;
            case UiItemKind::ButtonArea: break;
        }
    }
    // A list that ends inside a mask must not leave the test on for whatever is drawn next, nor
    // start the next list at a wrong depth.
    if (maskDepth_ != 0) glDisable(GL_STENCIL_TEST);
    maskDepth_ = 0;
    glBindVertexArray(0);
}
