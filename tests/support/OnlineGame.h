#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

// The services a start asks the network for, on 127.0.0.1: the geolocation
// endpoint under /<answer>/json/ and the time host under /time...
class ServicesServer {
public:
    std::atomic<int> timeRequests{0};
    std::atomic<int> geoRequests{0};
    std::string date = "Thu, 01 Jan 2026 10:00:00 GMT";

    // An endpoint whose "/json/" gives the named answer: de, us, nocode, bad, error, stall.
    std::string GeoEndpoint(const std::string& answer) const { return server.Url("/" + answer); }
    std::string TimeUrl(const std::string& variant = "time") const { return server.Url("/" + variant); }
    void Release() { server.Release(); }

    LoopbackServer server{[this](httplib::Server& routes, LoopbackServer& self) {
        auto json = [this](const char* body) {
            return [this, body](const httplib::Request&, httplib::Response& answer) {
                ++geoRequests;
                answer.set_content(body, "application/json");
            };
        };
        routes.Get("/de/json/", json(R"({"status":"success","country":"Germany","countryCode":"DE"})"));
        routes.Get("/us/json/", json(R"({"status":"success","country":"United States","countryCode":"US"})"));
        routes.Get("/pl/json/", json(R"({"status":"success","country":"Poland","countryCode":"PL"})"));
        routes.Get("/nocode/json/", json(R"({"status":"success","country":"Atlantis"})"));
        routes.Get("/bad/json/", json("<html>not json</html>"));
        routes.Get("/error/json/", [](const httplib::Request&, httplib::Response& answer) {
            answer.status = 503;
            answer.set_content(R"({"countryCode":"US"})", "application/json");
        });
        routes.Get("/stall/json/", [&self](const httplib::Request&, httplib::Response& answer) {
            self.Hold();
            answer.set_content(R"({"country":"United States","countryCode":"US"})", "application/json");
        });
        routes.Get("/time", [this](const httplib::Request&, httplib::Response& answer) {
            ++timeRequests;
            answer.set_header("Date", date);
            answer.set_content("<html>time host</html>", "text/html");
        });
    }};
};

// The whole game as a headless run plays it, with the network options of a
// tester: --geo-url, --time-url and --clock. Several launches may share one
// data folder, as runs on one device do.
class OnlineGame {
public:
    struct Options {
        std::optional<std::string> geoUrl;
        std::optional<std::string> timeUrl;
        std::optional<std::string> clock;           // "2026-01-01T09:30"
        std::vector<std::string> beforeFirstFrame;  // script lines run before any frame (net off)
    };

    OnlineGame(const std::filesystem::path& data, const Options& online) {
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data;
        options.contentDirectory = TestEngine::AssetsDirectory();
        options.geoUrl = online.geoUrl;
        options.timeUrl = online.timeUrl;
        if (online.clock) options.clockStart = LaunchOptions::ParseClock(*online.clock);
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
        runner = &app->CreateScriptRunner(output);
        for (const std::string& line : online.beforeFirstFrame) Run(line);
    }
    ~OnlineGame() {
        app.reset();
        Log::ResetSink();
    }

    void Run(const std::string& line) {
        std::string error;
        if (!runner->RunLine(line, error)) ADD_FAILURE() << line << ": " << error;
    }
    bool Passes(const std::string& line) {
        std::string error;
        return runner->RunLine(line, error);
    }
    void Wait(double seconds) { runner->Wait(seconds); }
    // Frames until the condition holds, up to a limit of game seconds; the
    // request threads answer in real time, so frames also give them a moment.
    template <class Condition>
    bool WaitUntil(Condition condition, double limitSeconds = 3.0) {
        for (double waited = 0; waited < limitSeconds; waited += 1.0 / 60.0) {
            if (condition()) return true;
            runner->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }
    nlohmann::json State() const { return runner->State(); }
    PreferenceStore& prefs() { return app->engine().preferences(); }
    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line == text ? 1 : 0;
        return count;
    }

    std::vector<std::string> lines;
    std::ostringstream output;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
};
