#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "game/ContentCheck.h"
#include "game/LaunchOptions.h"

class Engine;
class PreferenceStore;
class ScriptRunner;

// Puts the game together: the engine with its services, the component types,
// the scenes, and the script commands of every subsystem.
class GameApp {
public:
    explicit GameApp(LaunchOptions options);
    ~GameApp();

    // Opens the saves, creates the engine and opens the "Loading" scene.
    bool Start();
    // Creates the engine over an in-memory store and checks the content.
    int CheckContent();
    // Creates the engine over an in-memory store, with every component type
    // registered and no scene loaded: for content checks and fuzzing.
    void OpenContentOnly();
    void AddContentCheck(ContentCheck::ExtraCheck check) { contentChecks_.push_back(std::move(check)); }
    Engine& engine() { return *engine_; }
    ScriptRunner& CreateScriptRunner(std::ostream& output);
    ScriptRunner* scriptRunner() { return runner_.get(); }
    // Where the script runner prints (commands of the subsystems print there too).
    std::ostream& scriptOutput() { return *scriptOutput_; }
    // Subsystems add their script commands and state fields here at start-up.
    void AddScriptInstaller(std::function<void(ScriptRunner&)> installer) { scriptInstallers_.push_back(std::move(installer)); }
    // Ends the run as a quit does: components are told, the store is flushed.
    void Shutdown();
    const LaunchOptions& options() const { return options_; }

private:
    void InstallLogFile();
    void CreateEngine(std::unique_ptr<PreferenceStore> preferences);

    LaunchOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptRunner> runner_;
    std::ostream* scriptOutput_ = nullptr;
    std::vector<std::function<void(ScriptRunner&)>> scriptInstallers_;
    std::vector<ContentCheck::ExtraCheck> contentChecks_;
    bool shutdown_ = false;
};
