#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sha256.h"
#include "platform/headless/ScriptRunner.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

// The whole game over a save folder of its own, fetching its bundles from a
// loopback content host that serves the bundles the build made, or a fault:
// an error status, a body cut short, bytes that are not the shipped ones, or
// a body that stops halfway until Release.
class BundleFixture {
public:
    enum class Serve { Ok, Error, Truncated, WrongBytes, HoldHalfway };

    BundleFixture() {
        for (const auto& entry : std::filesystem::directory_iterator(TENDRELL_CONTENT_HOST))
            files[entry.path().filename().string()] = ReadFile(entry.path());
        digests = TENDRELL_BUNDLE_DIGESTS;
    }
    ~BundleFixture() { Stop(); }

    // Starts the game; stored values are in the save before the first frame.
    void Start(const std::map<std::string, int>& stored = {}) {
        Log::SetSink([this](LogLevel, std::string_view text) {
            std::lock_guard lock(linesMutex);
            lines.emplace_back(text);
        });
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data();
        options.contentDirectory = TestEngine::AssetsDirectory();
        options.contentHost = server.Url("/bundles/");
        options.bundleDigests = digests;
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
        for (const auto& [key, value] : stored) app->engine().preferences().SetInt(key, value);
        runner = &app->CreateScriptRunner(output);
        Run("ads mode manual");
    }
    void Stop() {
        runner = nullptr;
        app.reset();
        Log::ResetSink();
    }

    void Run(const std::string& line) {
        std::string error;
        if (!runner->RunLine(line, error)) ADD_FAILURE() << line << ": " << error;
    }
    nlohmann::json State() const { return runner->State(); }
    // Steps frames (and real time, for the downloads) until the condition holds.
    bool Until(const std::function<bool()>& condition, double seconds = 10.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runner->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until the loading screen has gone and play shows.
    bool UntilPlaying() {
        return Until([this] { return State()["loadedScenes"] == nlohmann::json::array({"Main1"}); }, 20.0);
    }
    bool Logged(const std::string& text) {
        std::lock_guard lock(linesMutex);
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path data() const { return dir.path() / "data"; }
    std::filesystem::path BundlePath(const std::string& name) const {
        return dir.path() / ("data\\AssetDataNew4\\" + name);
    }
    // Every path under the scratch folder that is neither in the data folder
    // nor one of the stored level bundles beside it.
    std::vector<std::string> StrayFiles() const {
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            std::string relative = std::filesystem::relative(entry.path(), dir.path()).string();
            bool inData = relative == "data" || relative.starts_with("data/");
            bool bundle = relative.starts_with("data\\AssetDataNew4\\level_") && !relative.ends_with(".part");
            if (!inData && !bundle) stray.push_back(relative);
        }
        return stray;
    }
    // Writes a digests file that ships the digest of other bytes for a bundle.
    void ShipDigestOf(const std::string& name, const std::string& bytes) {
        std::ifstream in(digests);
        nlohmann::json document = nlohmann::json::parse(in);
        for (auto& entry : document["bundles"])
            if (entry["name"] == name) {
                entry["size"] = bytes.size();
                entry["sha256"] = Sha256::Hex(bytes);
            }
        digests = dir.Write("shipped-digests.json", document.dump());
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    ScratchDir dir;
    std::map<std::string, std::string> files;  // what the host serves, by bundle name
    std::filesystem::path digests;
    std::atomic<Serve> serve{Serve::Ok};
    std::atomic<int> requests{0};
    LoopbackServer server{[this](httplib::Server& routes, LoopbackServer& self) {
        routes.Get("/bundles/(.*)", [this, &self](const httplib::Request& request, httplib::Response& answer) {
            ++requests;
            auto found = files.find(request.matches[1].str());
            if (found == files.end() || serve == Serve::Error) {
                answer.status = found == files.end() ? 404 : 503;
                return;
            }
            auto body = std::make_shared<std::string>(found->second);
            if (serve == Serve::WrongBytes) (*body)[body->size() / 2] ^= 0x5a;
            Serve mode = serve;
            answer.set_content_provider(body->size(), "application/octet-stream",
                                        [body, mode, &self](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::size_t half = body->size() / 2;
                if (offset < half) return sink.write(body->data(), half);
                if (mode == Serve::Truncated) return false;
                if (mode == Serve::HoldHalfway) self.Hold();
                return sink.write(body->data() + offset, body->size() - offset);
            });
        });
    }};
    std::mutex linesMutex;
    std::vector<std::string> lines;
    std::ostringstream output;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
};
