/*
 * Fills the engine with the desktop's services and gives the script runner commands that drive
 * them. Install adds the devices first, then touch input, window, renderer and interface input,
 * then a font check on the content, and last the remaining desktop services. The engine owns what
 * is provided, while the hooks and script commands here hold plain pointers or references into it.
 * When no window or renderer can be made the run goes on undrawn, so code that needs the renderer
 * tests for null.
 */
#include "platform/desktop/DesktopBackends.h"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/CurlWebRequest.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ZipContentArchive.h"
#include "platform/desktop/SdlAudioDevice.h"
#include "platform/desktop/SdlHapticsDevice.h"
#include "platform/desktop/SdlTextureReader.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/Log.h"
#include "platform/engine/StartupTrace.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/RecordingHapticsDevice.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlRenderer.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/widgets/TouchInput.h"
#include "platform/widgets/UiInput.h"

namespace {
// Each step takes one frame. With one frame after the press and one after the release, a swipe
// lasts eight frames.
constexpr int kSwipeSteps = 6;

// TENDRELL_WINDOW_SIZE=WxH sets the window's (or offscreen frame's) size.
WindowOptions WindowOptionsFor(const LaunchOptions& launch) {
    // The defaults stay in force when the variable is unset or rejected.
    WindowOptions options;
    options.offscreen = launch.headless;
    if (const char* size = std::getenv("TENDRELL_WINDOW_SIZE")) {
        int width = 0, height = 0;
        // Both numbers must be read and reach the 90 by 160 minimum: "720x1280" is taken, while
        // "80x200" is too narrow and only logs the warning.
        if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width >= 90 && height >= 160) {
            options.width = width;
            options.height = height;
        } else {
            Log::Warning(std::string("TENDRELL_WINDOW_SIZE should be WIDTHxHEIGHT, not ") + size);
        }
    }
    return options;
}

// Reads two words starting at index "at". Word 0 is the command's name, so click reads from 1, and
// swipe reads from 1 and 3 and needs five words in all. On failure the comma expression fills in
// the error and yields false.
bool ReadPoint(const ScriptRunner::Arguments& words, std::size_t at, glm::vec2& point, std::string& error) {
    if (words.size() < at + 2) return (error = "expected canvas coordinates X Y", false);
    char* endX = nullptr;
    char* endY = nullptr;
    point.x = std::strtof(words[at].c_str(), &endX);
    point.y = std::strtof(words[at + 1].c_str(), &endY);
    // strtof leaves its end pointer at the first character it could not use, so "12px" stops at
    // "p" and is refused instead of passing as 12.
    if (*endX || *endY) return (error = "\"" + words[at] + " " + words[at + 1] + "\" are not coordinates", false);
    return true;
}

// The commands capture the engine and runner by reference, so both must outlive them. Services are
// looked up at each call, which lets a run without a renderer answer with an error.
void AddScriptCommands(ScriptRunner& runner, Engine& engine) {
    // How much drawing the run has done: a still screen draws nothing.
    runner.AddStateField("render", [&engine]() -> nlohmann::json {
        // An undrawn run reports JSON null for this field, not zero counts.
        auto* renderer = engine.Service<GlRenderer>();
        if (!renderer) return nullptr;
        const GlSceneRenderer::Stats& scene = renderer->sceneStats();
        return {{"framesDrawn", renderer->framesDrawn()}, {"wantsFrames", renderer->wantsFrames()},
                {"meshes", scene.meshes},           {"meshesDrawn", scene.drawn},
                {"drawCalls", scene.drawCalls},     {"triangles", scene.triangles + scene.shadowTriangles}};
    });
    runner.AddCommand("screenshot", [&engine](const ScriptRunner::Arguments&, const std::string& rest, std::string& error) {
        auto* renderer = engine.Service<GlRenderer>();
        if (!renderer) return (error = "nothing is drawn: run with --render", false);
        if (rest.empty()) return (error = "screenshot needs a file name", false);
        if (!renderer->SaveScreenshot(rest)) return (error = "cannot write " + rest, false);
        return true;
    });
    // A press and release at a canvas point, through the same hit test as a finger.
    runner.AddCommand("click", [&engine, &runner](const ScriptRunner::Arguments& words, const std::string&,
                                                  std::string& error) {
        auto* input = engine.Service<UiInput>();
        glm::vec2 point;
        if (!ReadPoint(words, 1, point, error)) return false;
        if (!input) return (error = "no interface input in this run", false);
        // The frame stepped between press and release lets the interface handle the press on its
        // own before the release arrives. Both calls use pointer 0, so they belong to one gesture.
        input->PointerDown(0, point);
        runner.StepFrames(1);
        input->PointerUp(0, point);
        runner.StepFrames(1);
        return true;
    });
    // One finger dragged from a point to another over a few frames.
    runner.AddCommand("swipe", [&engine, &runner](const ScriptRunner::Arguments& words, const std::string&,
                                                  std::string& error) {
        auto* touch = engine.Service<TouchInput>();
        glm::vec2 from, to;
        if (!ReadPoint(words, 1, from, error) || !ReadPoint(words, 3, to, error)) return false;
        // The press carries the time before any frame is stepped. The clock is read again for the
        // release, seven frames later, so the two times span the drag.
        double now = engine.clock().unscaledTime();
        touch->Press(0, from, now);
        runner.StepFrames(1);
        for (int step = 1; step <= kSwipeSteps; ++step) {
            // The cast keeps the division from being done in integers, which would give 0 until
            // the last step. Step 3 of 6 is halfway, so a drag from x 0 to x 60 is at 30, and step
            // 6 lands on the end point.
            touch->Move(0, glm::mix(from, to, static_cast<float>(step) / kSwipeSteps));
            runner.StepFrames(1);
        }
        touch->Release(0, to, engine.clock().unscaledTime());
        runner.StepFrames(1);
        return true;
    });
}
// Handed to the devices as a function, so they read the time when they need it. It gives 0 while
// no engine is current.
double Now() { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : 0.0; }

// Only sound and haptics differ in headless runs; web requests, archives and textures use the same
// classes in both. The template arguments register each device under its interface, so users need
// not know which one they got.
void InstallDevices(Engine& engine, bool headless) {
    if (headless) {
        engine.Provide<AudioDevice>(std::make_unique<RecordingAudioDevice>(Now));
        engine.Provide<HapticsDevice>(std::make_unique<RecordingHapticsDevice>(Now));
    } else {
        engine.Provide<AudioDevice>(std::make_unique<SdlAudioDevice>(Now));
        engine.Provide<HapticsDevice>(std::make_unique<SdlHapticsDevice>(Now));
    }
    engine.Provide<WebClient>(std::make_unique<CurlWebClient>());
    engine.Provide<ContentArchiveReader>(std::make_unique<ZipContentArchiveReader>());
    engine.Provide<TextureReader>(std::make_unique<SdlTextureReader>(engine.contentDirectory() / "sprites"));
}

void InstallRendering(Installer& app) {
    Engine& engine = app.engine();
    auto touch = std::make_unique<TouchInput>();
    // Taken before the move empties the smart pointer. The object itself stays where it is, so the
    // frame hook can go on using this address while the engine keeps the service.
    TouchInput* touches = touch.get();
    engine.Provide(std::move(touch));
    engine.AddFrameHook([touches] { touches->EndFrame(); });

    const LaunchOptions& options = app.options();
    GlRenderer* renderer = nullptr;
    // A windowed run tries to draw, and a headless one does so only when rendering is asked for.
    if (!options.headless || options.render) {
        std::string error;
        StartupTrace* trace = engine.Service<StartupTrace>();
        auto backend = SdlWindowBackend::Open(WindowOptionsFor(options), error);
        if (trace) trace->Mark("window and GL context");
        auto drawer = backend ? GlRenderer::Create(engine, *backend) : nullptr;
        if (trace) trace->Mark("renderer");
        if (!backend || !drawer) {
            // Only opening the window fills in the error, so an empty text here is put down to the
            // renderer.
            Log::Error("Nothing will be drawn: " + (error.empty() ? std::string("the renderer failed") : error));
        } else {
            // Set only when both window and renderer exist. The rest of the function takes a
            // non-null pointer to mean that drawing works.
            renderer = drawer.get();
            engine.Provide(std::move(backend));
            engine.Provide(std::move(drawer));
            engine.SetRenderer(renderer);
        }
    }
    // Presses also work undrawn (scripts click by coordinates); panels then
    // show and hide at once.
    auto input = std::make_unique<UiInput>(engine, renderer ? &renderer->motion() : nullptr);
    // Input and renderer are tied both ways: the input was built with the renderer's motion, and
    // the renderer now gets the input. This must come before the move below, which leaves the
    // local pointer empty.
    if (renderer) renderer->SetInput(input.get());
    engine.Provide(std::move(input));

    if (!renderer && options.screenshot) Log::Warning("--screenshot needs --render: no screenshot will be written");
    if (renderer && options.screenshot) {
        // The hook holds its own copy of the path, as it runs long after this function returns.
        // Saving at shutdown makes the picture show the end of the run.
        std::filesystem::path file = *options.screenshot;
        engine.OnShutdown([renderer, file] { renderer->SaveScreenshot(file); });
    }
    app.AddScriptInstaller([&engine](ScriptRunner& runner) { AddScriptCommands(runner, engine); });
}
}  // namespace

std::unique_ptr<PreferenceStore> DesktopBackends::OpenPreferences(const std::filesystem::path& dataDirectory) {
    return SqlitePreferenceStore::Open(dataDirectory);
}

std::unique_ptr<DeviceInfo> DesktopBackends::CreateDevice(const LaunchOptions& options) {
    DesktopDeviceInfo::Options device;
    device.languageOverride = options.language;
    // Headless returns a whole new set of options, replacing everything set so far. That is why
    // the language is passed again, and why the clock start and data directory are set only
    // afterwards.
    if (options.headless) device = DesktopDeviceInfo::Headless(options.language);
    if (options.headless && options.clockStart) device.manualClockStartMillis = *options.clockStart;
    device.dataDirectory = options.dataDirectory;
    return std::make_unique<DesktopDeviceInfo>(device);
}

void DesktopBackends::Install(Installer& installer) {
    InstallDevices(installer.engine(), installer.options().headless);
    InstallRendering(installer);
    installer.AddContentCheck([](const std::filesystem::path& content, std::vector<std::string>& errors) {
        // The errors are moved out of the returned list and added to the caller's, keeping those
        // that other checks have already put there.
        for (std::string& error : FontLibrary::CheckContent(content / "fonts.json")) errors.push_back(std::move(error));
    });
    InstallDesktopServices(installer);
}
