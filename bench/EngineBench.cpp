/*
 * Times three engine pieces without a window: stepping many waiting tasks, building and destroying
 * a template tree, and formatting numbers. The first two get an Engine from MakeEngine, which also
 * replaces the log sink. Each of them ends by destroying the engine and then resetting the sink,
 * in that order, so that the teardown still logs to the replacement.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/base/CoroutineActions.h"
#include "game/base/Utility.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"

namespace {
std::unique_ptr<Engine> MakeEngine() {
    Log::SetSink(nullptr);
    DesktopDeviceInfo::Options device;
    device.manualClockStartMillis = 0;
    EngineServices services;
    services.contentDirectory = std::filesystem::temp_directory_path();
    services.dataDirectory = std::filesystem::temp_directory_path();
    services.preferences = std::make_unique<MemoryPreferenceStore>();
    services.device = std::make_unique<DesktopDeviceInfo>(device);
    auto engine = std::make_unique<Engine>(std::move(services));
    engine->CreateScene("Bench")->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
    return engine;
}

// 10 000 waiting tasks stepped once per frame.
void BM_ScheduledTasksPerFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    int flag = 0;
    for (int i = 0; i < 10000; ++i)
        CoroutineActions::WaitForConditionAndDoAction([&flag] { return flag > 1000000; }, [] {});
    for (auto _ : state) engine->Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 10000);
    // The waiting tasks hold a reference to flag, which was declared after engine and would be
    // destroyed before it. Resetting the engine here ends it while flag still exists.
    engine.reset();
    Log::ResetSink();
}
BENCHMARK(BM_ScheduledTasksPerFrame);

nlohmann::json WideTemplate(int objects) {
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    // A group is one node plus nine leaves, so 200 gives 20 groups and 200 objects, with Root on
    // top of that. A remainder is dropped: 205 also gives 20 groups.
    for (int group = 0; group < objects / 10; ++group) {
        nlohmann::json node = {{"name", "Group" + std::to_string(group)},
                               {"position", {group, 0, 0}},
                               {"components", {{{"type", "UiRect"}}, {{"type", "Image"}, {"color", "#ffeeddff"}}}},
                               {"children", nlohmann::json::array()}};
        for (int leaf = 0; leaf < 9; ++leaf)
            node["children"].push_back({{"name", "Leaf" + std::to_string(leaf)},
                                        {"components", {{{"type", "TextLabel"}, {"text", "hello"}}}}});
        root["children"].push_back(node);
    }
    return {{"name", "Wide"}, {"root", root}};
}

// A 200-object template with widgets, built and destroyed.
void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    auto engine = MakeEngine();
    engine->templates().Add("Bench/Wide", WideTemplate(200));
    for (auto _ : state) {
        SceneObject* root = engine->templates().Instantiate("Bench/Wide");
        benchmark::DoNotOptimize(root);
        engine->Destroy(*root);
        // The step is timed too, so the figure covers building, destroying and one frame.
        engine->Step(1.0 / 60.0);
    }
    engine.reset();
    Log::ResetSink();
}
BENCHMARK(BM_Instantiate200ObjectTemplate);

void BM_FormatK(benchmark::State& state) {
    double values[] = {950, 12345, 999500, 1234567, 9.87e15};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Utility::FormatK(values[i++ % 5]));
}
BENCHMARK(BM_FormatK);
}  // namespace
