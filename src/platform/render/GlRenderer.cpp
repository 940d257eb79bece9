/*
 * Decides whether a frame has to be drawn and, when it does, runs the scene, the interface and the
 * overlay into one picture and presents it. Draw advances the panel motion, rebuilds the draw list
 * and hashes what would show; an unchanged hash skips the drawing, though the main loop may still
 * be asked for frames. DrawFrame picks between the window itself and the offscreen target, which
 * is then copied between the letterbox bars. Init wires the caches to the renderers that are given
 * them, and needs a current GL context.
 */
#include "platform/render/GlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cmath>

#include "platform/scene3d/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LanguageTag.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlFrameTarget.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlParticleBatch.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Palette.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/engine/StartupTrace.h"
#include "platform/engine/StateHash.h"
#include "platform/render/TextLayout.h"
#include "platform/widgets/UiInput.h"

namespace {
// Enough for every label of a few screens at phone resolution.
constexpr std::size_t kTextBudgetPixels = 24u << 20;
constexpr double kCaretBlink = 0.53;
constexpr int kGpuSamples = 4;

}  // namespace

GlRenderer::GlRenderer(Engine& engine, SdlWindowBackend& backend) : engine_(engine), backend_(backend) {}

// Defined here, where the owned types are complete, since the header only declares them. Members
// are destroyed in reverse order, so the scene and interface renderers go before the caches they
// were given.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(Engine& engine, SdlWindowBackend& backend) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(engine, backend));
    if (!renderer->Init()) {
        Log::Error("The renderer could not be set up");
        return nullptr;
    }
    return renderer;
}

bool GlRenderer::Init() {
    const std::filesystem::path& content = engine_.contentDirectory();
    fonts_ = std::make_unique<FontLibrary>(content / "fonts.json");
    layout_ = std::make_unique<TextLayout>(*fonts_);
    texts_ = std::make_unique<GlTextCache>(*layout_, kTextBudgetPixels);
    textures_ = std::make_unique<GlTextureCache>(content / "sprites");
    meshes_ = std::make_unique<GlMeshCache>();
    particles_ = std::make_unique<GlParticleBatch>();
    scene_ = std::make_unique<GlSceneRenderer>(*meshes_, *textures_, *particles_);
    ui_ = std::make_unique<GlUiRenderer>(*textures_, *texts_, *particles_);
    // Multisampling would cost software GL more than all the rest of a frame.
    std::string driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareGl_ = driver.find("llvmpipe") != std::string::npos || driver.find("softpipe") != std::string::npos ||
                  driver.find("SwiftShader") != std::string::npos || driver.find("swrast") != std::string::npos;
    target_ = std::make_unique<GlFrameTarget>(softwareGl_ ? 0 : kGpuSamples);
    return particles_->Init() && scene_->Init() && ui_->Init();
}

int GlRenderer::LanguageIndex() const {
    if (languageIndex_) return languageIndex_();
    return LanguageIndexOfTag(engine_.device().LanguageTag());
}

void GlRenderer::RequestFrames(double seconds) {
    // The later end wins: 2 seconds asked for at time 10 last until 12, and half a second asked
    // for at 10.5 does not shorten that.
    framesUntil_ = std::max(framesUntil_, engine_.clock().unscaledTime() + seconds);
    wantsFrames_ = true;
}

// A 1920 x 1080 surface gives a scale of min(1.78, 0.5625): 607.5 rounds to 608 wide, 1080 high,
// 656 from the left. Sides are at least 1, so that a surface of no size still gives
// DrawableToCanvas a scale above zero.
glm::ivec4 GlRenderer::CanvasViewport() const {
    glm::ivec2 drawable = backend_.drawableSize();
    float scale = std::min(drawable.x / UiRect::kCanvasWidth, drawable.y / UiRect::kCanvasHeight);
    int width = std::max(1, static_cast<int>(std::lround(UiRect::kCanvasWidth * scale)));
    int height = std::max(1, static_cast<int>(std::lround(UiRect::kCanvasHeight * scale)));
    return {(drawable.x - width) / 2, (drawable.y - height) / 2, width, height};
}

// Pixels in the letterbox bars give points outside the canvas, such as a negative x on the left
// bar.
glm::vec2 GlRenderer::DrawableToCanvas(glm::vec2 pixel) const {
    glm::ivec4 viewport = CanvasViewport();
    float scale = static_cast<float>(viewport.z) / UiRect::kCanvasWidth;
    return (pixel - glm::vec2(viewport.x, viewport.y)) / scale;
}

std::uint64_t GlRenderer::FrameHash(double now) const {
    StateHash hash;
    hash.Add(list_.Hash());
    hash.Add(GlSceneRenderer::Hash(engine_, Camera::Main(engine_)));
    hash.Add(backend_.drawableSize());
    hash.Add(LanguageIndex());
    if (input_ && input_->typing()) {
        // Goes up by one every 0.53 seconds, so while typing an otherwise still screen is redrawn
        // at each step of the caret's blink.
        hash.Add(static_cast<std::int64_t>(std::floor(now / kCaretBlink)));
        hash.Add(input_->composition());
    }
    return hash.value();
}

void GlRenderer::Draw(Engine& engine) {
    double now = engine.clock().unscaledTime();
    motion_.Advance(engine, engine.clock().unscaledDeltaTime());
    list_.Build(engine, &motion_);
    std::uint64_t hash = FrameHash(now);
    bool changed = !drewOnce_ || hash != lastHash_;
    bool particlesMove = false;
    // With the clock stopped, live particles do not keep the loop awake.
    if (engine.clock().clockSpeed > 0.0f)
        for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>())
            particlesMove = particlesMove || (system->enabled() && system->IsAlive());
    bool typing = input_ && input_->typing();
    // Separate from the decision to draw: the loop may have to keep stepping while this frame's
    // picture is the same, as when typing waits for the next blink.
    wantsFrames_ = changed || motion_.animating() || particlesMove || typing || now < framesUntil_;
    if (!changed) return;
    lastHash_ = hash;
    drewOnce_ = true;
    DrawFrame(false);
}

void GlRenderer::Render() {
    list_.Build(engine_, &motion_);
    // Remembered as in Draw, so a following Draw with the same picture does not draw it again.
    lastHash_ = FrameHash(engine_.clock().unscaledTime());
    drewOnce_ = true;
    DrawFrame(false);
}

bool GlRenderer::DrawsIntoWindow() const {
    // Straight into the window when nothing is letterboxed, multisampled or read back.
    glm::ivec4 viewport = CanvasViewport();
    return !backend_.offscreen() && !target_->multisampled() && viewport.x == 0 && viewport.y == 0 &&
           glm::ivec2(viewport.z, viewport.w) == backend_.drawableSize();
}

void GlRenderer::DrawFrame(bool readBack) {
    glm::ivec2 drawable = backend_.drawableSize();
    glm::ivec4 viewport = CanvasViewport();
    glm::ivec2 size{viewport.z, viewport.w};
    bool direct = !readBack && DrawsIntoWindow();
    if (!direct && !target_->Resize(size)) return;
    auto bindFrame = [&] {
        if (!direct) return target_->BindFrame();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    };
    Camera* camera = Camera::Main(engine_);
    GlUiRenderer::Frame frame;
    frame.size = size;
    frame.scale = static_cast<float>(viewport.z) / UiRect::kCanvasWidth;
    frame.languageIndex = LanguageIndex();
    frame.time = engine_.clock().unscaledTime();
    frame.input = input_;
    std::vector<Rect> covered;
    if (camera) covered = ui_->CoveredAreas(list_, frame);
    if (camera && !direct) {
        target_->BindScene();
        scene_->DrawScene(engine_, *camera, size, covered);
        // Resolved before the interface is drawn, because that goes onto the single-sampled frame
        // on top of the scene.
        target_->ResolveScene();
        target_->BindFrame();
    } else if (camera) {
        bindFrame();
        scene_->DrawScene(engine_, *camera, size, covered);
    } else {
        bindFrame();
        glClearColor(Palette::cream.r, Palette::cream.g, Palette::cream.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_->Draw(list_, frame);
    if (camera) scene_->DrawOverlay(engine_, *camera, size);
    if (direct) return Presented();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    // glClear obeys the scissor, which would keep the bars from being painted.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Palette::letterbox.r, Palette::letterbox.g, Palette::letterbox.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Turned from a top to a bottom origin: on a 1080 x 2401 surface the canvas starts 240 from
    // the top, so 2401 - 240 - 1920 = 241 from the bottom.
    target_->CopyTo(0, {viewport.x, drawable.y - viewport.y - viewport.w, viewport.z, viewport.w});
    Presented();
}

void GlRenderer::Presented() {
    backend_.Present();
    if (++framesDrawn_ > 1) return;
    if (auto* trace = engine_.Service<StartupTrace>()) trace->Mark("first frame drawn");
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(glm::ivec2& size) const {
    size = target_->size();
    return target_->ReadPixels();
}

const GlSceneRenderer::Stats& GlRenderer::sceneStats() const { return scene_->stats(); }

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    list_.Build(engine_, &motion_);
    DrawFrame(true);
    glm::ivec2 size;
    std::vector<std::uint8_t> pixels = ReadPixels(size);
    if (pixels.empty()) return false;
    // The frame's alpha is left over from blending; the PNG is to be opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // An error from making the folder is dropped, since the save then fails and is logged.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the pixels rather than copying them, so it is freed while the vector
    // still lives.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    bool saved = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!saved) Log::Error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    else Log::Info("Screenshot " + file.string());
    return saved;
}
