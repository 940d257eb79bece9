#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

// The whole game as a headless run plays it: the start scene, the game scene
// behind it and the script commands, over a save folder of its own. The house
// ad network is in manual mode from the first frame, so no video is ready
// until the test loads one. `stored` is what an earlier run left in the store;
// `prepare` may lay files into the save folder before the game starts, and
// `custom` replaces the desktop's services (it must outlive the fixture).
class PlayFixture {
public:
    static constexpr double kQuestionDelay = 7.0;  // the first days ask after at most 6.5 seconds

    explicit PlayFixture(const std::map<std::string, int>& stored = {},
                         const std::filesystem::path& content = TestEngine::AssetsDirectory(),
                         const std::function<void(const std::filesystem::path&)>& prepare = {},
                         Backends* custom = nullptr) {
        if (prepare) prepare(dir.path());
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = dir.path();
        options.contentDirectory = content;
        app = std::make_unique<GameApp>(options, custom ? *custom : backends);
        app->Start();
        for (const auto& [key, value] : stored) app->engine().preferences().SetInt(key, value);
        runner = &app->CreateScriptRunner(output);
        Run("ads mode manual");
    }

    // Runs one script line; a failure is reported with the line.
    void Run(const std::string& line) {
        std::string error;
        if (!runner->RunLine(line, error)) ADD_FAILURE() << line << ": " << error;
    }
    // Runs one script line that is expected to fail; returns why it failed.
    std::string Refused(const std::string& line) {
        std::string error;
        if (runner->RunLine(line, error)) ADD_FAILURE() << line << " was expected to fail";
        return error;
    }
    void Wait(double seconds) { runner->Wait(seconds); }
    nlohmann::json State() const { return runner->State(); }
    int Pref(const std::string& key) const { return app->engine().preferences().GetInt(key, -999); }
    bool FlagSet(const std::string& panel, const std::string& flag = "IsShow") {
        std::string error;
        return runner->RunLine("expect flag " + panel + " " + flag + " true", error);
    }
    // Answers the question of the day once it is shown, and ends the talk.
    void PlayDay(int option) {
        Wait(kQuestionDelay);
        Run("tap Option" + std::to_string(option) + "Button");
        Run("tap NextLevelButton");
    }

    ScratchDir dir;
    std::vector<std::string> lines;
    std::ostringstream output;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
};
