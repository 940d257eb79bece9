#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "game/GameApp.h"
#include "game/balance/SimulationReport.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// Whole seeded games of the shipped story on the game's rules, as
// `tendrell --simulate N --strategy mixed` plays them, on one core; and the
// peak memory after N games, which must not grow with N.
namespace {
namespace fs = std::filesystem;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The story read once from the content, as the tool reads it.
const StoryModel& ShippedStory() {
    static const StoryModel story = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        fs::path data = fs::temp_directory_path() / ("tendrell-balance-bench-" + std::to_string(getpid()));
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data;
        const char* assets = std::getenv("TENDRELL_ASSETS");
        options.contentDirectory = assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
        DesktopBackends backends;
        GameApp app(options, backends);
        app.Start();
        StoryModel loaded = StoryModel::Load(app.engine());
        app.Shutdown();
        fs::remove_all(data);
        return loaded;
    }();
    return story;
}

void BM_SimulateWholeGames(benchmark::State& state) {
    const StoryModel& story = ShippedStory();
    ShopCatalog shop = ShopCatalog::FromItems({{"wardrobe", "Bench", 5000}});
    SimulationReport::Options options;
    options.games = static_cast<int>(state.range(0));
    options.strategy = BalanceSimulator::Strategy::Mixed;
    long long gameOvers = 0;
    for (auto _ : state) {
        SimulationReport report = SimulationReport::Simulate(story, shop, ABVariables{}, options);
        gameOvers = 0;
        for (int day = 0; day < story.slotCount(); ++day) gameOvers += report.gameOversAtDay()[day];
        benchmark::DoNotOptimize(gameOvers);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(options.games), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakResidentMB"] = PeakResidentMegabytes();
}
// Smallest first: the peak memory after each N shows whether it grows with N.
BENCHMARK(BM_SimulateWholeGames)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
