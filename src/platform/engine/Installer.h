#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/LaunchOptions.h"

class Engine;
class ScriptRunner;

// What a subsystem's Install function may touch while the game is put
// together: the engine, the launch facts, script commands and content checks.
// The app implements it; no subsystem needs to know the app.
class Installer {
public:
    // Adds its errors for the authored content in the folder.
    using ContentCheckFunction = std::function<void(const std::filesystem::path& content, std::vector<std::string>& errors)>;

    virtual ~Installer() = default;
    virtual Engine& engine() = 0;
    virtual const LaunchOptions& options() const = 0;
    // Subsystems add their script commands and state fields here at start-up.
    virtual void AddScriptInstaller(std::function<void(ScriptRunner&)> installer) = 0;
    virtual void AddContentCheck(ContentCheckFunction check) = 0;
};
