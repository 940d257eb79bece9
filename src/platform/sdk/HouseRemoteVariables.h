#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/RemoteVariables.h"
#include "platform/engine/WebRequest.h"

// The variable service of the house ads: a JSON object of key -> string read
// from an http(s) URL or a file. Values are delivered by Poll (called once per
// frame), so variablesUpdated always fires on a later frame than the request.
// Without a source, or on any failure, nothing is delivered and the caller's
// defaults stay; every failure is logged.
class HouseRemoteVariables : public RemoteVariables {
public:
    struct Options {
        std::string source;  // "" (none), an http(s) URL, or a file path
        long timeoutMillis = 10000;
        std::size_t maxBytes = 1u << 20;  // a larger answer is refused
        bool allowPlainHttp = false;      // http:// sources (tests on loopback); HTTPS otherwise
    };
    // Fetches URLs through the engine's WebClient; without one a URL fails.
    explicit HouseRemoteVariables(Options options);

    void LoadVariables() override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void Poll();

    bool isLoading() const { return request_ != nullptr || fileDue_; }
    static bool IsUrl(const std::string& source);
    static bool IsPlainHttp(const std::string& source);

private:
    void ReadFile();
    void FinishRequest();
    // Reads the text as the object of values; false (logged) when it is not one.
    bool Accept(const std::string& text);
    void Fail(const std::string& why) const;

    Options options_;
    std::map<std::string, std::string> values_;
    std::unique_ptr<WebRequest> request_;
    bool fileDue_ = false;
};
