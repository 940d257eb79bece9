#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/base/Manager.h"

// Wraps the install-attribution service: starts it at the first frame with the
// app token of the settings file, sends one event per completed level and
// carries the player's request to be forgotten.
class MyAttribution : public Manager<MyAttribution, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(MyAttribution)
public:
    static constexpr const char* kSettingsFile = "settings/attribution.json";

    void InitAttribution(const std::string& appToken);

    // The service drops events until it has started.
    static void LogEvent(const std::string& event);
    // Forget-me and no more sharing with partners (the player declined consent
    // with analytics switched off).
    static void GDPRNotAccepted();

    // The "appToken" of the settings file under assets; none, with the reason
    // in error, when the file or the value is missing or malformed.
    static std::optional<std::string> ReadAppToken(const std::filesystem::path& assets, std::string& error);
    static std::vector<std::string> CheckContent(const std::filesystem::path& assets);

protected:
    void OnFirstFrame() override;
};
