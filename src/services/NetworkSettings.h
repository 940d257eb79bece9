#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where the game's services live: the time host, the geolocation endpoint,
// the support address and the privacy pages. Authored in
// settings/network.json; --time-url and --geo-url replace the two hosts.
// An empty host means the service is not asked at all.
struct NetworkSettings {
    static constexpr const char* kSettingsFile = "settings/network.json";

    std::string timeHost;
    std::string geolocationEndpoint;
    std::string supportEmail;
    std::string privacyPolicyUrl;
    std::string termsUrl;

    // The file's values; none, with the reasons in errors, when it is missing or malformed.
    static std::optional<NetworkSettings> Read(const std::filesystem::path& assets, std::vector<std::string>& errors);
    // The settings of this run: headless runs ask no outside host unless an
    // option names one, so scripts and tests stay on the machine.
    static NetworkSettings ForRun(const std::filesystem::path& assets, bool headless,
                                  const std::optional<std::string>& timeUrl, const std::optional<std::string>& geoUrl);
    // The lookup's address: the endpoint's "/json/" path.
    std::string GeolocationUrl() const;
};
