#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/WebClient.h"
#include "platform/engine/WebRequest.h"

// A web request run by libcurl on a worker thread.
class CurlWebRequest : public WebRequest {
public:
    CurlWebRequest(std::string url, Options options);
    ~CurlWebRequest() override;

    bool Poll() override;
    const Response& response() const override;
    void Cancel() override { cancelled_ = true; }
    std::uint64_t bytesReceived() const override { return bytesReceived_.load(); }
    std::uint64_t bytesExpected() const override { return bytesExpected_.load(); }
    float progress() const override;

private:
    struct Transfer;
    void Run();
    void FinishFile(std::FILE* file);

    Options options_;
    Response response_;
    std::atomic<std::uint64_t> bytesReceived_{0};
    std::atomic<std::uint64_t> bytesExpected_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last: it starts once everything above exists
};

// The desktop's web client: every request is a CurlWebRequest.
class CurlWebClient : public WebClient {
public:
    std::unique_ptr<WebRequest> Get(std::string url, WebRequest::Options options) override {
        return std::make_unique<CurlWebRequest>(std::move(url), std::move(options));
    }
};
