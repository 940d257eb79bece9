#pragma once

#include "support/EngineSetup.h"
#include "support/ScratchDir.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"

// A fresh engine over an in-memory store with a manual clock, and the log
// lines it wrote. Content comes from the game's assets folder.
class TestEngine {
public:
    // content: the assets folder to read, the game's own when empty.
    explicit TestEngine(std::string language = "en", std::filesystem::path content = {}) {
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        DesktopDeviceInfo::Options device = DesktopDeviceInfo::Headless(language);
        EngineServices services;
        services.contentDirectory = content.empty() ? AssetsDirectory() : std::move(content);
        services.dataDirectory = dataDir.path();
        services.preferences = std::make_unique<MemoryPreferenceStore>();
        services.device = std::make_unique<DesktopDeviceInfo>(device);
        engine = std::make_unique<Engine>(std::move(services));
        SetUpTestEngine(*engine);
        scene = engine->CreateScene("Test");
    }
    ~TestEngine() {
        engine.reset();
        Log::ResetSink();
    }

    static std::filesystem::path AssetsDirectory() {
        const char* assets = std::getenv("TENDRELL_ASSETS");
        return assets ? assets : TENDRELL_SOURCE_ASSETS;
    }
    void Frames(int count, double step = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine->Step(step);
    }
    bool Logged(const std::string& text) const {
        for (auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    ScratchDir dataDir;  // before the engine, which may write into it until it goes
    std::vector<std::string> lines;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
};
