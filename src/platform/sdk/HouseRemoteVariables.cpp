/*
 * Fetches a flat table of string variables from a file or URL and serves lookups from memory.
 * LoadVariables only records or starts the work; Poll finishes it on a frame and passes the text
 * to Accept, which swaps in the new table, after which variablesUpdated fires. Every failure
 * leaves the previous table in place, and one fetch at a time is under way.
 */
#include "platform/sdk/HouseRemoteVariables.h"

#include <cctype>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/engine/BoundedFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebClient.h"

namespace {
// One line however many there are: a hostile answer must not flood the log.
void LogIgnored(const std::vector<std::string>& keys) {
    // At most five keys are named, each cut to 40 bytes: seven ignored keys give five names and
    // "and 2 more".
    constexpr std::size_t kNamed = 5, kKeyLength = 40;
    std::string names;
    for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i)
        names += (i ? ", \"" : "\"") + keys[i].substr(0, kKeyLength) + "\"";
    if (keys.size() > kNamed) names += " and " + std::to_string(keys.size() - kNamed) + " more";
    Log::Warning("Remote variables: values that are not strings are ignored: " + names);
}
}  // namespace

HouseRemoteVariables::HouseRemoteVariables(Options options) : options_(std::move(options)) {}

namespace {
std::string LowerScheme(const std::string& source) {
    std::string scheme;
    for (char c : source.substr(0, 8)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}
}  // namespace

bool HouseRemoteVariables::IsUrl(const std::string& source) {
    return IsPlainHttp(source) || LowerScheme(source).starts_with("https://");
}

bool HouseRemoteVariables::IsPlainHttp(const std::string& source) { return LowerScheme(source).starts_with("http://"); }

void HouseRemoteVariables::LoadVariables() {
    if (isLoading()) return;  // the fetch under way delivers for both requests
    // Nothing becomes pending here, so isLoading stays false and no update event follows.
    if (options_.source.empty()) {
        Log::Info("Remote variables: no source is set; the defaults stay");
        return;
    }
    if (IsPlainHttp(options_.source) && !options_.allowPlainHttp) {
        Fail("plain http is not allowed (set \"allowPlainHttp\" in settings/remote_config.json); use https");
        return;
    }
    if (IsUrl(options_.source)) {
        auto* client = Engine::HasCurrent() ? Engine::Current().Service<WebClient>() : nullptr;
        if (!client) return Fail("this run has no network");
        request_ = client->Get(options_.source, {options_.timeoutMillis, options_.maxBytes});
        return;
    }
    fileDue_ = true;
}

std::string HouseRemoteVariables::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void HouseRemoteVariables::Poll() {
    if (fileDue_) {
        // Cleared before the read, so a variablesUpdated handler may call LoadVariables again and
        // have that request kept.
        fileDue_ = false;
        ReadFile();
    }
    if (request_ && request_->Poll()) FinishRequest();
}

void HouseRemoteVariables::Fail(const std::string& why) const {
    Log::Warning("Remote variables from " + options_.source + ": " + why + "; the defaults stay");
}

void HouseRemoteVariables::ReadFile() {
    BoundedFile::Read file = BoundedFile::ReadAtMost(options_.source, options_.maxBytes);
    if (!file.ok) return Fail(file.error);
    // A cut-off file is refused whole instead of being parsed in part.
    if (file.truncated) return Fail("the file is larger than " + std::to_string(options_.maxBytes) + " bytes");
    if (Accept(file.text)) variablesUpdated.Invoke();
}

void HouseRemoteVariables::FinishRequest() {
    // Moving the request out ends isLoading before any handler runs, so a handler can start a new
    // fetch; the local owner keeps the response alive until this returns.
    std::unique_ptr<WebRequest> request = std::move(request_);
    const WebRequest::Response& response = request->response();
    if (!response.completed) return Fail(response.error);
    if (!response.ok()) return Fail("HTTP status " + std::to_string(response.status));
    if (Accept(response.body)) variablesUpdated.Invoke();
}

// The table is replaced, not merged: keys absent from the new text are gone, and "{}" is accepted
// and empties it. From {"a": "1", "b": 2} only "a" is kept and "b" is logged.
bool HouseRemoteVariables::Accept(const std::string& text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return (Fail("the answer is not JSON"), false);
    if (!document.is_object()) return (Fail("the answer is not a JSON object"), false);
    std::map<std::string, std::string> values;
    std::vector<std::string> ignored;
    for (auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            ignored.push_back(key);
    }
    if (!ignored.empty()) LogIgnored(ignored);
    values_ = std::move(values);
    return true;
}
