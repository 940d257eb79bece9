#include "platform/sdk/JsonLinesAttributionSdk.h"

#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

JsonLinesAttributionSdk::JsonLinesAttributionSdk(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {
    forgotten_ = ReadForgotten();
}

bool JsonLinesAttributionSdk::ReadForgotten() const {
    std::ifstream in(file_);
    std::string text;
    while (std::getline(in, text)) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        // Only a true written by ForgetMe counts; any other value is not ours.
        auto forgotten = line.find("forgotten");
        if (forgotten != line.end() && forgotten->is_boolean() && forgotten->get<bool>()) return true;
    }
    return false;
}

void JsonLinesAttributionSdk::Start(const AttributionConfig& config) {
    if (config.appToken.empty()) {
        Log::Error("The attribution service was not started: the app token is empty");
        return;
    }
    config_ = config;
}

void JsonLinesAttributionSdk::TrackEvent(const std::string& eventId) {
    if (!IsStarted() || forgotten_) return;
    nlohmann::ordered_json line;
    line["event"] = eventId;
    line["t"] = engine_.device().UnixMillis();
    Write(line, std::ios::app);
}

void JsonLinesAttributionSdk::ForgetMe() {
    if (forgotten_) return;
    forgotten_ = true;
    nlohmann::ordered_json line;
    line["forgotten"] = true;
    line["t"] = engine_.device().UnixMillis();
    Write(line, std::ios::trunc);
}

void JsonLinesAttributionSdk::DisableThirdPartySharing() {
    if (forgotten_) return;
    nlohmann::ordered_json line;
    line["thirdPartySharing"] = false;
    line["t"] = engine_.device().UnixMillis();
    Write(line, std::ios::app);
}

void JsonLinesAttributionSdk::Write(const nlohmann::ordered_json& line, std::ios::openmode mode) {
    std::ofstream out(file_, std::ios::out | mode);
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (out) return;
    if (!writeFailureLogged_) Log::Error("Cannot write the attribution file " + file_.string());
    writeFailureLogged_ = true;
}
