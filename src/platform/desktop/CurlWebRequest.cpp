#include "platform/desktop/CurlWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/engine/Log.h"

namespace {
// Headers are small in every answer the game asks for; a flood is refused.
constexpr std::size_t kMaxHeaderBytes = 64u << 10;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

void InitCurlOnce() {
    // Not thread-safe in curl itself, so it runs once, before any worker.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// What the curl callbacks fill in while the transfer runs on the worker.
struct CurlWebRequest::Transfer {
    Transfer(Response& filled, const Options& limits, const std::atomic<bool>& cancelledFlag)
        : response(filled), options(limits), cancelled(cancelledFlag) {}

    Response& response;
    const Options& options;
    const std::atomic<bool>& cancelled;
    std::size_t headerBytes = 0;
    std::string failure;  // set by a callback that stopped the transfer

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        if (self.response.body.size() + bytes > self.options.maxBodyBytes) {
            self.failure = "the answer is larger than " + std::to_string(self.options.maxBodyBytes) + " bytes";
            return 0;
        }
        self.response.body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        self.headerBytes += bytes;
        if (self.headerBytes > kMaxHeaderBytes) {
            self.failure = "the answer's headers are larger than " + std::to_string(kMaxHeaderBytes) + " bytes";
            return 0;
        }
        std::string_view line(data, bytes);
        // Each answer of a redirect chain starts with its status line.
        if (line.starts_with("HTTP/")) {
            self.response.headers.clear();
            return bytes;
        }
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return bytes;
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        auto [it, inserted] = self.response.headers.try_emplace(name, value);
        if (!inserted) it->second += ", " + value;
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->cancelled.load() ? 1 : 0;
    }
};

CurlWebRequest::CurlWebRequest(std::string url, Options options) : WebRequest(std::move(url)), options_(options) {
    InitCurlOnce();
    worker_ = std::thread([this] { Run(); });
}

CurlWebRequest::~CurlWebRequest() {
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

bool CurlWebRequest::Poll() {
    if (!done_.load(std::memory_order_acquire)) return false;
    if (worker_.joinable()) worker_.join();
    return true;
}

const WebRequest::Response& CurlWebRequest::response() const {
    TENDRELL_ASSERT(done_.load(std::memory_order_acquire), "a web request's response is read before it has finished");
    return response_;
}

void CurlWebRequest::Run() {
    Transfer transfer(response_, options_, cancelled_);
    CURL* curl = curl_easy_init();
    if (!curl) {
        response_.error = "the HTTP client could not start";
        done_.store(true, std::memory_order_release);
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url().c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMillis);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.timeoutMillis);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the body limit applies to the decoded bytes
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tendrell/" TENDRELL_VERSION);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response_.status);
    if (result == CURLE_OK) {
        response_.completed = true;
    } else if (!transfer.failure.empty()) {
        response_.error = transfer.failure;
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        response_.error = "cancelled";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response_.error = "no answer within " + std::to_string(options_.timeoutMillis) + " ms";
    } else {
        response_.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    if (!response_.completed) response_.body.clear();
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}
