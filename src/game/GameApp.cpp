/*
 * Assembles the engine from launch options and a platform backend, then runs it either as the game
 * or as a tool. Both ways go through CreateEngine, which provides the shared services and lets
 * each subsystem install itself; those installers call back into this object and fill the lists of
 * content checks and script installers. The lists are therefore complete only after CreateEngine,
 * and CheckContent and CreateScriptRunner read them later. A game run opens the saves on disk and
 * ends in Shutdown, while the tool runs use a store in memory and mark themselves as already shut
 * down.
 */
#include "game/GameApp.h"

#include <fstream>
#include <iostream>

#include "ads/AdsInstall.h"
#include "content/ContentInstall.h"
#include "game/GameScript.h"
#include "game/GameInstall.h"
#include "ui/camera/CameraInstall.h"
#include "game/MainData.h"
#include "services/MyAnalytics.h"
#include "game/LevelData.h"
#include "game/StoryDatabase.h"
#include "game/balance/BalanceTool.h"
#include "home/HomeInstall.h"
#include "localization/LocalizationInstall.h"
#include "platform/engine/Backends.h"
#include "platform/engine/BoundedFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StartupTrace.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/widgets/WidgetTypes.h"
#include "services/ServicesInstall.h"
#include "time/TimeInstall.h"
#include "ui/SaveWarning.h"
#include "ui/UiInstall.h"
#include "ui/audio/AudioInstall.h"
#include "ui/effects/EffectsInstall.h"
#include "wardrobe/WardrobeInstall.h"

GameApp::GameApp(LaunchOptions options, Backends& backends) : options_(std::move(options)), backends_(backends) {}

GameApp::~GameApp() {
    // Shutdown needs a living engine, so it comes first. The runner holds a reference to the
    // engine and has to go before it, and the log sink stays until last so that messages from the
    // teardown still reach the log file.
    Shutdown();
    runner_.reset();
    engine_.reset();
    Log::ResetSink();
}

void GameApp::InstallLogFile() {
    if (!options_.logFile) return;
    // Opening a FIFO to write waits for a reader, which would hang the start.
    if (!BoundedFile::MayWrite(*options_.logFile)) {
        Log::Error("Cannot write the log file " + options_.logFile->string() + ": not a regular file");
        return;
    }
    auto file = std::make_shared<std::ofstream>(*options_.logFile, std::ios::app);
    if (!*file) {
        Log::Error("Cannot write the log file " + options_.logFile->string());
        return;
    }
    // The sink shares ownership of the stream, which keeps the file open after this method returns
    // and until the sink is replaced. Each line still goes to the default output as well, and the
    // flush keeps the lines written so far if the program dies.
    Log::SetSink([file](LogLevel level, std::string_view text) {
        Log::DefaultSink(level, text);
        *file << text << '\n';
        file->flush();
    });
}

void GameApp::CreateEngine(std::unique_ptr<PreferenceStore> preferences) {
    EngineServices services;
    services.contentDirectory = options_.contentDirectory;
    services.dataDirectory = options_.dataDirectory;
    services.preferences = std::move(preferences);
    services.device = backends_.CreateDevice(options_);
    services.seed = options_.seed;
    engine_ = std::make_unique<Engine>(std::move(services));
    // Ownership moves to the engine here and trace_ becomes null, so code that runs after this
    // must ask the engine for the StartupTrace service.
    if (trace_) engine_->Provide(std::move(trace_));
    // The story has to be a service before any level is read, because the reader of a level's
    // "levelData" looks its record up there and fails without it.
    engine_->Provide(StoryDatabase::Load(options_.contentDirectory));
    RegisterWidgetTypes(engine_->registry());
    RegisterRenderTypes(engine_->registry());
    backends_.Install(*this);
    // Fonts follow the language the texts are shown in.
    if (Renderer* renderer = engine_->renderer()) renderer->SetLanguageIndexSource(LevelData::LanguageIndex);
    InstallEffects(*this);
    InstallLocalization(*this);
    InstallServices(*this);
    InstallTime(*this);
    InstallAudio(*this);
    InstallAds(*this);
    InstallGame(*this);
    InstallCamera(*this);
    InstallUi(*this);
    InstallWardrobe(*this);
    InstallHome(*this);
    InstallContent(*this);
    // Every analytics event carries the player's week, level and progression.
    MyAnalytics::SetStandardParametersSource(
        [] { return MainData::HasInstance() ? MainData::GetStandartParameters() : AnalyticsParameters{}; });
}

bool GameApp::Start() {
    if (options_.traceStartup) {
        trace_ = std::make_unique<StartupTrace>(std::cerr);
        trace_->Mark("program loaded");
    }
    InstallLogFile();
    // A failure is only logged, and the start goes on. The directory is made before
    // OpenPreferences, which is given the same path.
    std::error_code error;
    std::filesystem::create_directories(options_.dataDirectory, error);
    if (error) Log::Error("Cannot create the data directory " + options_.dataDirectory.string() + ": " + error.message());
    auto store = backends_.OpenPreferences(options_.dataDirectory);
    if (trace_) trace_->Mark("saves opened");
    CreateEngine(std::move(store));
    // Null when tracing was not asked for, which is why each mark below is guarded.
    StartupTrace* trace = engine_->Service<StartupTrace>();
    if (trace) trace->Mark("engine and subsystems");
    Scene* loading = engine_->LoadScene("Loading");
    engine_->SetActiveScene(loading);
    SaveWarning::ShowIfNotSaving(*engine_);
    if (trace) {
        trace->Mark("loading scene");
        TraceScenes();
    }
    return true;
}

void GameApp::TraceScenes() {
    // The game scene loads behind the loading screen, which then closes.
    auto gameLoaded = std::make_shared<bool>(false);
    auto revealed = std::make_shared<bool>(false);
    Engine& engine = *engine_;
    // The hook outlives this method, so the two flags live on the heap and are shared with it.
    // Each flag lets its mark be written once, and the second waits for the first: a frame without
    // "Loading" does not count until "Main1" has been seen. The trace is not tested for null
    // because Start installs the hook only when the service exists.
    engine.AddFrameHook([&engine, gameLoaded, revealed] {
        auto* trace = engine.Service<StartupTrace>();
        if (!*gameLoaded && engine.FindScene("Main1")) {
            *gameLoaded = true;
            trace->Mark("game scene loaded behind the loading screen");
        }
        if (*gameLoaded && !*revealed && !engine.FindScene("Loading")) {
            *revealed = true;
            trace->Mark("loading screen closed, play revealed");
        }
    });
}

void GameApp::OpenContentOnly() {
    options_.headless = true;
    CreateEngine(std::make_unique<MemoryPreferenceStore>());
    // Shutdown, which the destructor also calls, returns at once from here on, so a content-only
    // run neither sends a quit to components nor flushes its store.
    shutdown_ = true;
}

int GameApp::CheckContent() {
    OpenContentOnly();
    // The extra checks were added by the installers while OpenContentOnly created the engine, so
    // the order of these two steps matters.
    return ContentCheck::PrintAndExitCode(ContentCheck::Run(contentChecks_));
}

int GameApp::RunBalanceTool() {
    options_.headless = true;
    CreateEngine(std::make_unique<MemoryPreferenceStore>());
    shutdown_ = true;
    if (options_.storyMap) return BalanceTool::WriteStoryMap(*engine_, options_, std::cout, std::cerr);
    return BalanceTool::Simulate(*engine_, options_, std::cout, std::cerr);
}

ScriptRunner& GameApp::CreateScriptRunner(std::ostream& output) {
    // Needs the engine made by Start or one of the tool paths. A second call replaces the runner,
    // and references to the earlier one become invalid.
    runner_ = std::make_unique<ScriptRunner>(*engine_, options_.framesPerSecond, output);
    for (auto& installer : scriptInstallers_) installer(*runner_);
    return *runner_;
}

void GameApp::Shutdown() {
    // Runs its body at most once, so an explicit call followed by the destructor is harmless.
    // Without an engine there is nothing to end.
    if (shutdown_ || !engine_) return;
    shutdown_ = true;
    // Components are told first, so that whatever they save on quitting is included in the flush.
    engine_->Quit();
    engine_->preferences().Flush();
}
