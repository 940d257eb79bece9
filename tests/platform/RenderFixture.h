/*
 * Gives rendering tests a real engine that draws into an offscreen window, and helpers to read the
 * result. One class builds the engine, scene and canvas and steps time by hand; the test fixture
 * adds the window and renderer and ties them to that engine. A test places widgets in canvas
 * units, steps some frames and then asks for pixels at the same canvas coordinates, which are
 * halved to find the frame pixel. Pixels are read back once per drawn frame and kept until the
 * renderer draws another.
 */
#pragma once

#include "support/EngineSetup.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Canvas.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/widgets/UiRect.h"

// An engine with the game's assets, an empty scene and a root canvas.
class RenderEngine {
public:
    // Settings that could vary between machines are fixed here: preferences live in memory, the
    // language is English and links are not opened. The services must be complete before they are
    // moved into the engine.
    RenderEngine() {
        EngineServices services;
        const char* assets = std::getenv("TENDRELL_ASSETS");
        services.contentDirectory = assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
        services.dataDirectory = dataDir_.path();
        services.preferences = std::make_unique<MemoryPreferenceStore>();
        DesktopDeviceInfo::Options device;
        device.languageOverride = "en";
        device.openUrls = false;
        services.device = std::make_unique<DesktopDeviceInfo>(device);
        engine_ = std::make_unique<Engine>(std::move(services));
        SetUpTestEngine(*engine_);
        scene_ = engine_->CreateScene("RenderTest");
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<Canvas>();
        canvas_->AddComponent<UiRect>()->Stretch();
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    SceneObject& canvas() { return *canvas_; }

    // A child of parent (the root canvas by default) covering a canvas rectangle.
    SceneObject& Widget(const std::string& name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = *(parent ? parent : canvas_)->CreateChild(name);
        auto* uiRect = object.AddComponent<UiRect>();
        // Both anchors sit at one corner of the parent, so the offsets are plain distances and the
        // size does not follow the parent's.
        uiRect->anchorMin = uiRect->anchorMax = {0.0f, 0.0f};
        // Offsets count from the parent, so its canvas position is taken off. A child at x = 0 in
        // a parent at x = 100 gets -100. The root canvas, or a parent without a UiRect, counts as
        // the origin.
        Rect origin = parent && parent->GetComponent<UiRect>() ? parent->GetComponent<UiRect>()->CanvasRect() : Rect{};
        uiRect->offsetMin = {rect.x - origin.x, rect.y - origin.y};
        uiRect->offsetMax = {rect.x - origin.x + rect.width, rect.y - origin.y + rect.height};
        return object;
    }

    // Time moves only here, by a sixtieth of a second a step, so 18 frames are exactly 0.3 s of
    // animation on any machine.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Step(1.0 / 60.0);
    }

private:
    // Declared before the engine and so destroyed after it: the data directory outlasts its user.
    ScratchDir dataDir_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
    SceneObject* canvas_ = nullptr;
};

// RenderEngine with an offscreen 540 x 960 frame drawn each step; the test
// is skipped where no offscreen GL context can be made.
class RenderFrameTest : public ::testing::Test {
public:
    // Channels are ints, so differences and sums in the tests can go below 0 or above 255.
    struct Pixel {
        int r, g, b;
    };

protected:
    static constexpr float kScale = 0.5f;  // frame pixels per canvas pixel

    // Each skip returns at once and leaves the later members null. A derived SetUp must check
    // IsSkipped() before it uses world() or renderer().
    void SetUp() override {
        WindowOptions options;
        options.offscreen = true;
        std::string error;
        backend_ = SdlWindowBackend::Open(options, error);
        if (!backend_) GTEST_SKIP() << "no offscreen GL context: " << error;
        world_ = std::make_unique<RenderEngine>();
        renderer_ = GlRenderer::Create(world_->engine(), *backend_);
        if (!renderer_) GTEST_SKIP() << "the renderer cannot be set up on this GL driver";
        world_->engine().SetRenderer(renderer_.get());
    }
    // Releases in reverse order of creation: the renderer uses the engine and the backend's GL
    // context. After a skip some pointers are null, and resetting those does nothing.
    void TearDown() override {
        renderer_.reset();
        world_.reset();
        backend_.reset();
    }

    RenderEngine& world() { return *world_; }
    GlRenderer& renderer() { return *renderer_; }

    // The frame's pixel under a canvas point.
    Pixel At(float canvasX, float canvasY) {
        Refresh();
        int x = static_cast<int>(canvasX * kScale), y = static_cast<int>(canvasY * kScale);
        TENDRELL_ASSERT(x >= 0 && y >= 0 && x < size_.x && y < size_.y, "a point outside the frame");
        // Four bytes per pixel, row by row from the top. Canvas point (540, 800) is pixel (270,
        // 400), which starts at byte (400 * 540 + 270) * 4 = 865080.
        std::size_t i = (static_cast<std::size_t>(y) * size_.x + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // Frame pixels inside a canvas rectangle that pass a test.
    template <class Predicate>
    int Count(Rect canvas, Predicate matches) {
        // The rectangle must lie inside the canvas, as the loops index the pixels without the
        // check that At makes.
        Refresh();
        int count = 0;
        // The far edges are left out, so rectangles side by side share no pixel. A height of 2
        // from y = 950 is the single row 475.
        for (int y = static_cast<int>(canvas.y * kScale); y < static_cast<int>((canvas.y + canvas.height) * kScale); ++y)
            for (int x = static_cast<int>(canvas.x * kScale); x < static_cast<int>((canvas.x + canvas.width) * kScale);
                 ++x) {
                std::size_t i = (static_cast<std::size_t>(y) * size_.x + x) * 4;
                if (matches(Pixel{pixels_[i], pixels_[i + 1], pixels_[i + 2]})) ++count;
            }
        return count;
    }
    // Each channel must be within the tolerance by itself; a large error in one is not averaged
    // away.
    static bool Near(Pixel a, Pixel b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static Pixel FromColor(const glm::vec4& color) {
        // Adding a half rounds to the nearest level: 0.05 gives 12.75 and becomes 13. Alpha is
        // dropped.
        return {static_cast<int>(color.r * 255 + 0.5f), static_cast<int>(color.g * 255 + 0.5f),
                static_cast<int>(color.b * 255 + 0.5f)};
    }

private:
    void Refresh() {
        // The frame counter tells whether the copy is current, so many At and Count calls after
        // one step share one read. fresh_ forces the first read.
        if (fresh_ && pixelsFrame_ == renderer_->framesDrawn()) return;
        pixels_ = renderer_->ReadPixels(size_);
        pixelsFrame_ = renderer_->framesDrawn();
        fresh_ = true;
    }

    std::unique_ptr<SdlWindowBackend> backend_;
    std::unique_ptr<RenderEngine> world_;
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
    glm::ivec2 size_{0};
    std::int64_t pixelsFrame_ = -1;
    bool fresh_ = false;
};
