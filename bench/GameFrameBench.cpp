#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/GlRenderer.h"
#include "wardrobe/IdleBreath.h"

// The real game: logic and drawing per frame of named screens at phone
// sizes, start-up to the first drawn frame and peak memory of fresh
// processes, and what a still screen costs.
namespace {
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

// The screens measured, each reached by the script lines of a player's way
// there (development jumps included). Another screen is one more row.
struct Screen {
    const char* name;
    std::vector<std::string> script;
};
const Screen kScreens[] = {
    {"first_day", {"wait 9"}},  // the bathroom
    // The office of day 11: the most meshes of any story day.
    {"crowded_room", {"wait 4", "dev day 11", "wait 9"}},
    // Every other room, on the first day it is seen.
    {"kitchen", {"wait 4", "dev day 2", "wait 9"}},
    {"clinic", {"wait 4", "dev day 3", "wait 9"}},
    {"office", {"wait 4", "dev day 4", "wait 9"}},
    {"living_room", {"wait 4", "dev day 5", "wait 9"}},
    {"bedroom", {"wait 4", "dev day 6", "wait 9"}},
    {"cafe", {"wait 4", "dev day 8", "wait 9"}},
    {"car", {"wait 4", "dev day 35", "wait 9"}},
    // The room-upgrade screen of the living room, from day 3's start panel.
    {"room_upgrade", {"wait 3", "dev day 3", "wait 1.5", "tap ToUpgradeButton", "wait 1.5"}},
    // The wardrobe from day 4's start panel, after the first week played.
    {"wardrobe", {"wait 7", "tap Option1Button", "frames 20", "tap NextLevelButton", "wait 7", "tap Option1Button",
                  "frames 20", "tap NextLevelButton", "wait 7", "tap Option1Button", "frames 20",
                  "tap NextLevelButton", "frames 20", "tap RewardButton", "frames 20", "tap DressButton",
                  "frames 20"}},
};
struct Size {
    int width, height;
};
const Size kSizes[] = {{540, 960}, {1080, 1920}};

class Game {
public:
    Game(bool render, Size size = kSizes[0])
        : data_(fs::temp_directory_path() / ("tendrell-bench-" + std::to_string(getpid()))) {
        fs::remove_all(data_);
        Log::SetSink(nullptr);
        std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        setenv("TENDRELL_WINDOW_SIZE", window.c_str(), 1);
        LaunchOptions options;
        options.headless = true;
        options.render = render;
        options.dataDirectory = data_;
        // Scripts reach a screen in coarse steps: each step may draw a frame.
        options.framesPerSecond = 10.0;
        const char* assets = std::getenv("TENDRELL_ASSETS");
        options.contentDirectory = assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
        app_ = std::make_unique<GameApp>(options, backends_);
        app_->Start();
        runner_ = &app_->CreateScriptRunner(output_);
    }
    ~Game() {
        app_.reset();
        Log::ResetSink();
        unsetenv("TENDRELL_WINDOW_SIZE");
        fs::remove_all(data_);
    }
    Engine& engine() { return app_->engine(); }
    GlRenderer* renderer() { return engine().Service<GlRenderer>(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine().Step(kFrame);
    }
    bool Play(const std::vector<std::string>& lines, std::string& error) {
        for (const std::string& line : lines)
            if (!runner_->RunLine(line, error)) return false;
        return true;
    }

private:
    fs::path data_;
    DesktopBackends backends_;
    std::unique_ptr<GameApp> app_;
    std::ostringstream output_;
    ScriptRunner* runner_ = nullptr;
};

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_GameLogicFrame(benchmark::State& state) {
    Game game(false);
    game.Step(600);  // past the loading screen, the question is up
    for (auto _ : state) game.engine().Step(kFrame);
}
BENCHMARK(BM_GameLogicFrame)->Unit(benchmark::kMicrosecond);

// A drawn frame of a screen (argument 0) at a size (argument 1) while the
// characters breathe: the worst case, with the shadow map redrawn every
// frame. CPU is the main thread's; llvmpipe shades on its own threads.
void BM_DrawnFrame(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    const Size& size = kSizes[state.range(1)];
    state.SetLabel(std::string(screen.name) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
    Game game(true, size);
    if (!game.renderer()) return state.SkipWithError("no offscreen drawing here");
    std::string error;
    if (!game.Play(screen.script, error)) return state.SkipWithError(error.c_str());
    std::vector<Transform*> breathing;
    for (IdleBreath* breath : game.engine().FindObjectsOfType<IdleBreath>())
        breathing.push_back(&breath->sceneObject().transform());
    float turn = 0.2f;
    double cpuBefore = CpuSeconds();
    for (auto _ : state) {
        turn = -turn;
        for (Transform* transform : breathing)
            transform->localRotation = transform->localRotation * Transform::FromEuler({0.0f, turn, 0.0f});
        game.renderer()->Render();
    }
    // The shading threads' share too: what the frame costs the whole machine.
    state.counters["allThreadsCpuMs"] = (CpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
    const GlSceneRenderer::Stats& stats = game.renderer()->sceneStats();
    state.counters["meshes"] = stats.meshes;
    state.counters["meshesDrawn"] = stats.drawn;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowTriangles"] = stats.shadowTriangles;
    state.counters["shadowRedrawn"] = stats.shadowRedrawn;
    state.counters["batchesBuilt"] = stats.batchesBuilt;
}
// One game per screen and size: reaching the screen costs far more than the frames.
BENCHMARK(BM_DrawnFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kScreens) - 1, 1), {0, 1}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// What a fresh game process reports with --trace-startup, and its peak memory.
struct Startup {
    double firstFrameMs = -1, gameReadyMs = -1, peakMB = 0;
};

double PhaseMs(const std::string& trace, const std::string& phase) {
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("startup", 0) == 0 && line.find(phase) != std::string::npos)
            return std::strtod(line.c_str() + 7, nullptr);
    return -1;
}

Startup StartFreshProcess() {
    fs::path data = fs::temp_directory_path() / ("tendrell-bench-fresh-" + std::to_string(getpid()));
    fs::remove_all(data);
    int output[2], input[2];
    if (pipe(output) != 0 || pipe(input) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        dup2(output[1], 2);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        close(output[0]);
        close(input[1]);
        execl(TENDRELL_BINARY, TENDRELL_BINARY, "--headless", "--render", "--trace-startup", "--data-dir",
              data.c_str(), "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    close(input[0]);
    // Until the game scene is up behind the loading screen, and a little more.
    const char script[] = "frames 30\n";
    ssize_t written = write(input[1], script, sizeof script - 1);
    (void)written;
    close(input[1]);
    std::string trace;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) trace.append(buffer, got);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    fs::remove_all(data);
    return {PhaseMs(trace, "first frame drawn"), PhaseMs(trace, "game scene loaded"), usage.ru_maxrss / 1024.0};
}

// From exec to the first presented frame of a new process (loading the
// program and the GL driver included), offscreen; bench/peers.sh measures
// the window.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    Startup last;
    for (auto _ : state) {
        last = StartFreshProcess();
        if (last.firstFrameMs < 0) return state.SkipWithError("the game reported no first frame");
        state.SetIterationTime(last.firstFrameMs / 1000.0);
    }
    state.counters["gameSceneReadyMs"] = last.gameReadyMs;
    state.counters["peakResidentMB"] = last.peakMB;
}
BENCHMARK(BM_StartToFirstDrawnFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Sixty seconds of game time on the question, once the scene has settled.
void BM_StillScreenMinute(benchmark::State& state) {
    for (auto _ : state) {
        Game game(true);
        if (!game.renderer()) {
            state.SkipWithError("no offscreen drawing here");
            return;
        }
        game.Step(60 * 30);
        std::int64_t drawnBefore = game.renderer()->framesDrawn();
        double cpuBefore = CpuSeconds();
        game.Step(60 * 60);
        state.counters["framesDrawn"] = static_cast<double>(game.renderer()->framesDrawn() - drawnBefore);
        state.counters["cpuPercentOfCore"] = (CpuSeconds() - cpuBefore) / 60.0 * 100.0;
    }
    state.counters["peakResidentMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_StillScreenMinute)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
