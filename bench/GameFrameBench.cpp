#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/engine/Log.h"

// The real game on its first day, with the HUD and the question up: logic and
// drawing per frame measured apart, start-up to the first drawn frame, peak
// memory, and what a still screen costs.
namespace {
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

class Game {
public:
    explicit Game(bool render) : data_(fs::temp_directory_path() / ("tendrell-bench-" + std::to_string(getpid()))) {
        fs::remove_all(data_);
        Log::SetSink(nullptr);
        LaunchOptions options;
        options.headless = true;
        options.render = render;
        options.dataDirectory = data_;
        const char* assets = std::getenv("TENDRELL_ASSETS");
        options.contentDirectory = assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
        app_ = std::make_unique<GameApp>(options, backends);
        app_->Start();
    }
    ~Game() {
        app_.reset();
        Log::ResetSink();
        fs::remove_all(data_);
    }
    Engine& engine() { return app_->engine(); }
    GlRenderer* renderer() { return engine().Service<GlRenderer>(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine().Step(kFrame);
    }

private:
    fs::path data_;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app_;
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

void BM_GameDrawFrame(benchmark::State& state) {
    Game game(true);
    if (!game.renderer()) {
        state.SkipWithError("no offscreen drawing here");
        return;
    }
    game.Step(600);
    for (auto _ : state) game.renderer()->Render();
    state.counters["peakResidentMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_GameDrawFrame)->Unit(benchmark::kMillisecond);

void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Game game(true);
        if (!game.renderer()) {
            state.SkipWithError("no offscreen drawing here");
            return;
        }
        while (game.renderer()->framesDrawn() == 0) game.engine().Step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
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
}
BENCHMARK(BM_StillScreenMinute)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
