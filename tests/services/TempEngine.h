/*
 * Builds an engine with its own store, device and data folder, plus a separate content folder that
 * a test can fill with copied or edited assets. A test writes into a TempContent, passes its path
 * as Options::content, then steps frames and reads back log lines, data files or the clock. The
 * content folder must outlive the engine that reads it, so declare it first.
 */
#pragma once

#include "support/ScratchDir.h"
#include "support/EngineSetup.h"
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"

// A real engine over an in-memory store, a manual clock, a device language
// and a data directory of its own that is removed afterwards; it keeps the
// log lines written while it lives.
class TempEngine {
public:
    static constexpr std::int64_t kClockStart = DesktopDeviceInfo::kHeadlessClockStart;

    struct Options {
        std::string language = "en";
        std::filesystem::path content = AssetsDirectory();
        // Put into the store before the engine is built, so code that reads preferences at start
        // already finds them.
        std::map<std::string, int> storedInts;  // what an earlier run left in the store
    };

    TempEngine() : TempEngine(Options{}) {}
    explicit TempEngine(Options options) {
        // Set before the engine exists, so lines logged while it is built are kept too. The text
        // is copied because a string_view does not own what it points at.
        Log::SetSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
        DesktopDeviceInfo::Options device = DesktopDeviceInfo::Headless(options.language);
        auto store = std::make_unique<MemoryPreferenceStore>();
        for (const auto& [key, value] : options.storedInts) store->SetInt(key, value);
        EngineServices services;
        services.contentDirectory = options.content;
        services.dataDirectory = dataDir;
        services.preferences = std::move(store);
        services.device = std::make_unique<DesktopDeviceInfo>(device);
        engine = std::make_unique<Engine>(std::move(services));
        SetUpTestEngine(*engine);
        scene = engine->CreateScene("Test");
    }
    // The engine goes first, while the sink, lines and data folder still exist for anything it
    // logs or writes on the way down. The sink holds this, so it is removed before the members
    // are.
    ~TempEngine() {
        engine.reset();
        Log::ResetSink();
    }
    // The sink captured this; a copy or move would leave it pointing at the old object.
    TempEngine(const TempEngine&) = delete;
    TempEngine& operator=(const TempEngine&) = delete;

    static std::filesystem::path AssetsDirectory() {
        const char* assets = std::getenv("TENDRELL_ASSETS");
        return assets ? assets : TENDRELL_SOURCE_ASSETS;
    }

    void Frames(int count, double step = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine->Step(step);
    }
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [lineLevel, text] : lines)
            if (lineLevel == level) found.push_back(text);
        return found;
    }
    bool LoggedAnywhere(const std::string& text) const {
        for (const auto& line : lines)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    // The lines of a JSON-lines file in the data directory, as written.
    std::vector<std::string> FileLines(const std::string& name) const {
        // A file that cannot be opened gives an empty list, the same as an empty file.
        std::vector<std::string> found;
        std::ifstream in(dataDir / name);
        for (std::string line; std::getline(in, line);) found.push_back(line);
        return found;
    }
    std::int64_t Now() const { return engine->device().UnixMillis(); }

    ScratchDir scratch;
    // Initialized from scratch, so it must stay declared after it.
    std::filesystem::path dataDir{scratch.path()};
    std::vector<std::pair<LogLevel, std::string>> lines;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
};

// A content folder of its own: copies of chosen asset files, and files written by a test.
class TempContent {
public:
    TempContent() = default;
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Overwrites an earlier copy; a missing asset throws, since no error_code is passed.
    void Copy(const std::string& file) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::filesystem::copy_file(TempEngine::AssetsDirectory() / file, path / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file) << text;
    }
    // Without this overload a string literal would convert equally well to std::string and to
    // json, and the call would be ambiguous.
    void Write(const std::string& file, const char* text) const { Write(file, std::string(text)); }
    void Write(const std::string& file, const nlohmann::json& document) const { Write(file, document.dump(2)); }
    static nlohmann::json ReadAsset(const std::string& file) {
        std::ifstream in(TempEngine::AssetsDirectory() / file);
        return nlohmann::json::parse(in);
    }

    ScratchDir folder;
    std::filesystem::path path{folder.path()};
};
