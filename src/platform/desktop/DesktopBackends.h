#pragma once

#include "platform/engine/Backends.h"

// The desktop's services: the SQLite save, the device facts, SDL sound and
// rumble (recording devices in headless runs), libcurl web requests, and the
// SDL window with the GL renderer (offscreen with --headless --render).
class DesktopBackends : public Backends {
public:
    std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDirectory) override;
    std::unique_ptr<DeviceInfo> CreateDevice(const LaunchOptions& options) override;
    void Install(Installer& installer) override;
};
