#pragma once

#include <filesystem>
#include <memory>

class DeviceInfo;
class Installer;
class PreferenceStore;
struct LaunchOptions;

// The platform's implementations of the engine's services, chosen in one
// place for the window, headless runs and the tests (platform/desktop/).
class Backends {
public:
    virtual ~Backends() = default;
    // The save in the data folder; never null (a store that cannot be opened
    // for writing still serves what it can read).
    virtual std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDirectory) = 0;
    virtual std::unique_ptr<DeviceInfo> CreateDevice(const LaunchOptions& options) = 0;
    // Sound, haptics, the web client, and the window or offscreen renderer
    // with its input and script commands.
    virtual void Install(Installer& installer) = 0;
};
