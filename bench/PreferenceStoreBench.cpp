#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "game/base/SaveKeys.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "tendrell-prefs-bench-XXXXXX").string();
        TENDRELL_ASSERT(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary directory");
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A store the size of a long-played game.
constexpr int kKeys = 300;

void Fill(PreferenceStore& store) {
    for (int i = 0; i < kKeys; ++i) store.SetInt("key." + std::to_string(i), i);
    store.Flush();
}

// The tail of a committed write matters more than its mean (a write happens
// on the main thread between frames), so each call is timed on its own.
void BM_SetIntCommitted(benchmark::State& state) {
    BenchDir dir;
    auto store = SqlitePreferenceStore::Open(dir.path());
    Fill(*store);
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->SetInt(SaveKeys::currentLevel, ++value);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // The game flushes when paused; a session never grows the log without end.
        if (micros.size() % 1000 == 0) {
            state.PauseTiming();
            store->Flush();
            state.ResumeTiming();
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double fraction) {
        return micros[std::min(micros.size() - 1, static_cast<size_t>(fraction * static_cast<double>(micros.size())))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SetIntCommitted)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_GetIntCached(benchmark::State& state) {
    BenchDir dir;
    auto store = SqlitePreferenceStore::Open(dir.path());
    Fill(*store);
    const std::string key = "key.150";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_GetIntCached);

// Checkpoint, sync and backup, as on every app pause.
void BM_Flush(benchmark::State& state) {
    BenchDir dir;
    auto store = SqlitePreferenceStore::Open(dir.path());
    Fill(*store);
    int value = 0;
    for (auto _ : state) {
        store->SetInt(SaveKeys::currentLevel, ++value);
        store->Flush();
    }
}
BENCHMARK(BM_Flush)->Unit(benchmark::kMillisecond);

// Start-up: integrity check and loading every value.
void BM_Open(benchmark::State& state) {
    BenchDir dir;
    Fill(*SqlitePreferenceStore::Open(dir.path()));
    for (auto _ : state) benchmark::DoNotOptimize(SqlitePreferenceStore::Open(dir.path()));
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

}  // namespace
