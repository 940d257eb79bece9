#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An HTTP(S) GET started by the platform's WebClient and run off the main
// thread, to memory or to a file. The main thread polls it once per frame;
// when Poll returns true the response is complete and read-only. Every request
// is bounded: connecting, a stalled transfer and the whole exchange each have
// a limit, and TLS peers are always verified. Destroying a request that is
// still running cancels it.
class WebRequest {
public:
    struct Options {
        // {total, body cap} as the short form; the other limits keep their defaults.
        Options(long total = 10000, std::size_t maxBody = 16u << 20) : timeoutMillis(total), maxBodyBytes(maxBody) {}

        long timeoutMillis;                           // the whole exchange, connection included
        std::size_t maxBodyBytes;                     // a longer body fails the request
        long connectTimeoutMillis = 5000;             // reaching the host (capped by timeoutMillis)
        long stallMillis = 5000;                      // no byte at all for this long fails the request
        std::vector<std::string> headers;             // sent as given: "Name: value"
        std::optional<std::filesystem::path> toFile;  // a good answer's body goes there instead of memory
        bool keepBody = true;                         // false: the body is read and dropped (only headers matter)
    };
    struct Response {
        // False when no complete answer arrived: no connection, timeout,
        // stall, reset mid-body, body over the limit, cancelled. error then says why.
        bool completed = false;
        long status = 0;
        std::map<std::string, std::string> headers;  // names in lower case; repeats joined with ", "
        std::string body;                            // empty when written to a file or dropped
        std::string error;

        bool ok() const { return completed && status >= 200 && status < 300; }
        // No answer at all (the transport failed); an error status is not one.
        bool isNetworkError() const { return !completed; }
        bool isHttpError() const { return completed && status >= 400; }
        // The header's value, or "" when absent; name in any case.
        std::string Header(std::string_view name) const;
        bool HasHeader(std::string_view name) const;
    };

    virtual ~WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // True once the request has finished.
    virtual bool Poll() = 0;
    virtual const Response& response() const = 0;
    // Ends the transfer soon; Poll then reports it finished as "cancelled".
    virtual void Cancel() = 0;
    // Bytes of the body received so far, and the announced length (0 when unknown).
    virtual std::uint64_t bytesReceived() const = 0;
    virtual std::uint64_t bytesExpected() const = 0;
    // 0 to 1 while the length is known; 0 until then; 1 when finished.
    virtual float progress() const = 0;
    const std::string& url() const { return url_; }

protected:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

private:
    std::string url_;
};
