#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/GameApp.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

// The whole game started over a save that an earlier run (or an attacker)
// left on disk: the values are written and flushed through the real store
// first, then `damage` may change the folder, then the game starts and plays
// until the game scene is up.
class SavedGame {
public:
    using Value = std::variant<int, std::string>;
    using Saved = std::map<std::string, Value>;

    explicit SavedGame(const Saved& saved, const std::function<void(const std::filesystem::path&)>& damage = {}) {
        {
            auto store = SqlitePreferenceStore::Open(dir.path());
            for (const auto& [key, value] : saved) {
                if (const int* number = std::get_if<int>(&value)) store->SetInt(key, *number);
                else store->SetString(key, std::get<std::string>(value));
            }
            store->Flush();
        }
        if (damage) damage(dir.path());
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = dir.path();
        options.contentDirectory = TestEngine::AssetsDirectory();
        app = std::make_unique<GameApp>(options);
        app->Start();
        runner = &app->CreateScriptRunner(output);
        runner->Wait(4.0);
    }
    ~SavedGame() {
        app.reset();
        Log::ResetSink();
    }

    nlohmann::json State() const { return runner->State(); }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string Log() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    // Runs one script line; false with the reason when it fails.
    bool Run(const std::string& line, std::string& error) { return runner->RunLine(line, error); }

    ScratchDir dir;
    std::vector<std::string> lines;
    std::ostringstream output;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
};
