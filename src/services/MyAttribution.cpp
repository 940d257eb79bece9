/*
 * Validates the app token of a JSON settings file, starts the attribution service with it and
 * forwards events and the privacy request. ReadAppToken serves both the start and the content
 * check, so the two accept exactly the same files. Calls to the service do nothing when the engine
 * provides none.
 */
#include "services/MyAttribution.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sdk/AttributionSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
AttributionSdk* Sdk() { return Engine::Current().Service<AttributionSdk>(); }

// Twelve lowercase letters and digits.
bool IsValidToken(const std::string& token) {
    // Explicit ranges keep the test independent of the locale: "abc123def456" passes, while
    // "ABC123def456" fails on its first character.
    return token.size() == 12 && std::all_of(token.begin(), token.end(),
                                             [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}
}  // namespace

std::optional<std::string> MyAttribution::ReadAppToken(const std::filesystem::path& assets, std::string& error) {
    std::ifstream in(assets / kSettingsFile);
    if (!in) {
        error = std::string(kSettingsFile) + ": file not found";
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error gives a discarded value instead of throwing.
    auto document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = std::string(kSettingsFile) + ": not a JSON object";
        return std::nullopt;
    }
    // The type is tested before the text is fetched, because get<std::string>() throws on a number
    // or null.
    auto token = document.find("appToken");
    // The token itself never goes into a message.
    if (token == document.end() || !token->is_string() || !IsValidToken(token->get<std::string>())) {
        error = std::string(kSettingsFile) + ": appToken: must be twelve lowercase letters and digits";
        return std::nullopt;
    }
    return token->get<std::string>();
}

std::vector<std::string> MyAttribution::CheckContent(const std::filesystem::path& assets) {
    std::string error;
    // An empty list means the file is good; the token that was read is dropped here.
    if (ReadAppToken(assets, error)) return {};
    return {error};
}

void MyAttribution::OnFirstFrame() {
    std::string error;
    auto token = ReadAppToken(Engine::Current().contentDirectory(), error);
    // A bad token costs only the attribution service: the reason is logged and the game goes on.
    if (!token) {
        Log::Error("The attribution service was not started: " + error);
        return;
    }
    InitAttribution(*token);
}

void MyAttribution::InitAttribution(const std::string& appToken) {
    AttributionSdk* sdk = Sdk();
    if (!sdk) return;
    AttributionConfig config;
    config.appToken = appToken;
    config.environment = AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionLogLevel::Info;
    config.sendInBackground = true;
    sdk->Start(config);
}

void MyAttribution::LogEvent(const std::string& event) {
    if (AttributionSdk* sdk = Sdk()) sdk->TrackEvent(event);
}

void MyAttribution::GDPRNotAccepted() {
    AttributionSdk* sdk = Sdk();
    if (!sdk) return;
    sdk->ForgetMe();
    sdk->DisableThirdPartySharing();
}
