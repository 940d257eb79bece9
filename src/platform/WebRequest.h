#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

// An HTTP(S) GET on a worker thread. The main thread polls it once per frame;
// when Poll returns true the response is complete and read-only. Destroying a
// request that is still running cancels it and waits for the worker.
class WebRequest {
public:
    struct Options {
        long timeoutMillis = 10000;                 // the whole exchange, connection included
        std::size_t maxBodyBytes = 16u << 20;       // a longer body fails the request
    };
    struct Response {
        // False when no complete answer arrived: no connection, timeout,
        // body over the limit, cancelled. error then says why.
        bool completed = false;
        long status = 0;
        std::map<std::string, std::string> headers;  // names in lower case; repeats joined with ", "
        std::string body;
        std::string error;

        bool ok() const { return completed && status >= 200 && status < 300; }
        // The header's value, or "" when absent; name in any case.
        std::string Header(std::string_view name) const;
    };

    static std::unique_ptr<WebRequest> Get(std::string url, Options options);
    WebRequest(std::string url, Options options);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // True once the request has finished.
    bool Poll();
    const Response& response() const;
    const std::string& url() const { return url_; }

private:
    struct Transfer;
    void Run();

    std::string url_;
    Options options_;
    Response response_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last: it starts once everything above exists
};
