#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// An HTTP(S) GET started by the platform's WebClient and run off the main
// thread. The main thread polls it once per frame; when Poll returns true the
// response is complete and read-only. Destroying a request that is still
// running cancels it.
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

    virtual ~WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // True once the request has finished.
    virtual bool Poll() = 0;
    virtual const Response& response() const = 0;
    const std::string& url() const { return url_; }

protected:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

private:
    std::string url_;
};
