#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "game/ContentCheck.h"
#include "platform/engine/Installer.h"
#include "platform/engine/LaunchOptions.h"

class Backends;
class Engine;
class PreferenceStore;
class ScriptRunner;
class StartupTrace;

// Puts the game together: the engine with the platform's services, the
// component types, the scenes, and the script commands of every subsystem.
class GameApp : public Installer {
public:
    GameApp(LaunchOptions options, Backends& backends);
    ~GameApp() override;

    // Opens the saves, creates the engine and opens the "Loading" scene.
    bool Start();
    // Creates the engine over an in-memory store and checks the content.
    int CheckContent();
    // The balance tools over an in-memory store: --simulate and --story-map.
    int RunBalanceTool();
    // Creates the engine over an in-memory store, with every component type
    // registered and no scene loaded: for content checks and fuzzing.
    void OpenContentOnly();
    ScriptRunner& CreateScriptRunner(std::ostream& output);
    ScriptRunner* scriptRunner() { return runner_.get(); }
    // Ends the run as a quit does: components are told, the store is flushed.
    void Shutdown();

    Engine& engine() override { return *engine_; }
    const LaunchOptions& options() const override { return options_; }
    void AddScriptInstaller(std::function<void(ScriptRunner&)> installer) override {
        scriptInstallers_.push_back(std::move(installer));
    }
    void AddContentCheck(ContentCheck::ExtraCheck check) override { contentChecks_.push_back(std::move(check)); }

private:
    void InstallLogFile();
    void CreateEngine(std::unique_ptr<PreferenceStore> preferences);
    void TraceScenes();

    LaunchOptions options_;
    Backends& backends_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<StartupTrace> trace_;  // until the engine takes it
    std::vector<std::function<void(ScriptRunner&)>> scriptInstallers_;
    std::vector<ContentCheck::ExtraCheck> contentChecks_;
    bool shutdown_ = false;
};
