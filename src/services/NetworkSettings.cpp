/*
 * Reads the service addresses from a JSON file, checks them and settles which hosts this run uses.
 * Read is all or nothing: one bad field yields no settings, yet the other fields are still checked
 * so their errors are reported together. ForRun logs those errors and carries on with empty
 * settings.
 */
#include "services/NetworkSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace {
bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }
}  // namespace

std::optional<NetworkSettings> NetworkSettings::Read(const std::filesystem::path& assets,
                                                     std::vector<std::string>& errors) {
    std::ifstream in(assets / kSettingsFile);
    if (!in) {
        errors.push_back(std::string(kSettingsFile) + ": file not found");
        return std::nullopt;
    }
    auto document = nlohmann::json::parse(in, nullptr, false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers both cases.
    if (!document.is_object()) {
        errors.push_back(std::string(kSettingsFile) + ": not a JSON object");
        return std::nullopt;
    }
    NetworkSettings settings;
    // The caller's list may already hold errors from other checks, so success means that it did
    // not grow, not that it is empty.
    std::size_t before = errors.size();
    auto read = [&](const char* key, std::string& out, bool isWeb) {
        auto it = document.find(key);
        if (it == document.end() || !it->is_string() || it->get<std::string>().empty()) {
            errors.push_back(std::string(kSettingsFile) + ": " + key + ": must be a non-empty string");
            return;
        }
        out = it->get<std::string>();
        if (isWeb && !IsWebAddress(out))
            errors.push_back(std::string(kSettingsFile) + ": " + key + ": not an http(s) address");
    };
    read("timeHost", settings.timeHost, true);
    read("geolocationEndpoint", settings.geolocationEndpoint, true);
    read("supportEmail", settings.supportEmail, false);
    read("privacyPolicyUrl", settings.privacyPolicyUrl, true);
    read("termsUrl", settings.termsUrl, true);
    if (errors.size() != before) return std::nullopt;
    return settings;
}

NetworkSettings NetworkSettings::ForRun(const std::filesystem::path& assets, bool headless,
                                        const std::optional<std::string>& timeUrl,
                                        const std::optional<std::string>& geoUrl) {
    std::vector<std::string> errors;
    NetworkSettings settings = Read(assets, errors).value_or(NetworkSettings{});
    for (const std::string& error : errors) Log::Error("Network settings: " + error);
    // The hosts are blanked before the options are applied; the other way round, a headless run
    // would lose the host its option names.
    if (headless) settings.timeHost = settings.geolocationEndpoint = "";
    if (timeUrl) settings.timeHost = *timeUrl;
    if (geoUrl) settings.geolocationEndpoint = *geoUrl;
    return settings;
}

std::string NetworkSettings::GeolocationUrl() const {
    // Trailing slashes are removed so that exactly one stands before "json". An empty endpoint
    // still gives "/json/", so test geolocationEndpoint, not this result, to learn whether a
    // lookup is wanted.
    std::string base = geolocationEndpoint;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/json/";
}
