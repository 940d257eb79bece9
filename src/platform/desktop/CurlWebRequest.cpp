/*
 * Performs one HTTP request with libcurl on a worker thread that the constructor starts. Run sets
 * the options and blocks in curl_easy_perform, which calls the Transfer callbacks on that same
 * worker; they fill response_ and the atomic counters. On each of its exits Run sets done_ last,
 * after any download file has been dealt with. Until then response_ belongs to the worker, and
 * response() asserts that it isn't read earlier, whereas progress() works from the atomics alone
 * and can be called while the transfer runs.
 */
#include "platform/desktop/CurlWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/engine/Log.h"

namespace {
// Headers are small in every answer the game asks for; a flood is refused.
constexpr std::size_t kMaxHeaderBytes = 64u << 10;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7f can have.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The result is a view into the caller's text and lives no longer than it does.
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
    using Clock = std::chrono::steady_clock;
    explicit Transfer(CurlWebRequest& owner) : request(owner), response(owner.response_), options(owner.options_) {}

    CurlWebRequest& request;
    Response& response;
    const Options& options;
    std::FILE* file = nullptr;
    std::size_t bodyBytes = 0;
    std::size_t headerBytes = 0;
    // Starts at -1 so that the first progress call, with 0 bytes seen, counts as a change and
    // restarts the stall clock.
    curl_off_t lastSeen = -1;
    Clock::time_point lastActivity = Clock::now();
    std::string failure;  // set by a callback that stopped the transfer

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        // The limit is tested before anything is stored. With a limit of 100 and 90 bytes held, a
        // chunk of 20 is refused whole. Returning fewer bytes than were delivered makes curl end
        // the transfer with a write error, and failure carries the real reason to Run.
        if (self.options.keepBody && self.bodyBytes + bytes > self.options.maxBodyBytes) {
            self.failure = "the answer is larger than " + std::to_string(self.options.maxBodyBytes) + " bytes";
            return 0;
        }
        self.bodyBytes += bytes;
        self.request.bytesReceived_ = self.bodyBytes;
        // A body that isn't kept is counted but not stored, and so has no size limit. It must
        // still be reported as consumed, or curl would stop.
        if (!self.options.keepBody) return bytes;
        if (!self.file) {
            self.response.body.append(data, bytes);
            return bytes;
        }
        if (std::fwrite(data, 1, bytes, self.file) != bytes) {
            self.failure = "cannot write " + self.options.toFile->string();
            return 0;
        }
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        // This total is not reset at a new status line, so the limit covers the headers of a whole
        // redirect chain.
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
        // The blank line that ends the headers has no colon and is passed over here.
        if (colon == std::string_view::npos) return bytes;
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        auto [it, inserted] = self.response.headers.try_emplace(name, value);
        if (!inserted) it->second += ", " + value;
        return bytes;
    }

    // A nonzero return makes curl abort. Cancelling leaves failure empty, which Run reports as
    // "cancelled"; a stall sets its own message first.
    static int OnProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t uploaded) {
        auto& self = *static_cast<Transfer*>(user);
        if (self.request.cancelled_.load()) return 1;
        // Curl passes 0 while the length is unknown; bytesExpected_ then keeps its previous value.
        if (expected > 0) self.request.bytesExpected_ = static_cast<std::uint64_t>(expected);
        // Any byte moving, either way, counts as activity.
        curl_off_t seen = received + uploaded;
        auto now = Clock::now();
        if (seen != self.lastSeen) {
            self.lastSeen = seen;
            self.lastActivity = now;
            return 0;
        }
        if (now - self.lastActivity > std::chrono::milliseconds(self.options.stallMillis)) {
            self.failure = "stalled: nothing arrived for " + std::to_string(self.options.stallMillis) + " ms";
            return 1;
        }
        return 0;
    }
};

float CurlWebRequest::progress() const {
    // A finished request reports 1 even if it failed; success has to be read from the response.
    if (done_.load(std::memory_order_acquire)) return 1.0f;
    std::uint64_t expected = bytesExpected_.load();
    if (expected == 0) return 0.0f;
    // The cap matters for compressed answers: the received count is of decoded bytes, while the
    // expected length is the one sent over the wire. 3000 decoded bytes against 1000 expected
    // would otherwise give 3.
    return std::min(1.0f, static_cast<float>(static_cast<double>(bytesReceived_.load()) / static_cast<double>(expected)));
}

CurlWebRequest::CurlWebRequest(std::string url, Options options) : WebRequest(std::move(url)), options_(std::move(options)) {
    InitCurlOnce();
    // The thread starts last, once options_ is set and curl is initialized, because Run uses both
    // at once.
    worker_ = std::thread([this] { Run(); });
}

CurlWebRequest::~CurlWebRequest() {
    // The flag is noticed at the next progress callback. The join must follow, since the worker
    // uses this object's members until Run returns.
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

bool CurlWebRequest::Poll() {
    // The acquire load pairs with the release store in Run: whoever sees true also sees everything
    // the worker wrote to response_.
    if (!done_.load(std::memory_order_acquire)) return false;
    // Run has nothing left to do after setting done_, so this join is brief. Later calls find the
    // thread no longer joinable and just return true.
    if (worker_.joinable()) worker_.join();
    return true;
}

const WebRequest::Response& CurlWebRequest::response() const {
    TENDRELL_ASSERT(done_.load(std::memory_order_acquire), "a web request's response is read before it has finished");
    return response_;
}

namespace {
// The body of a download goes to "<file>.part" and takes the real name only
// once it is complete, so a failed download never leaves a partial file.
std::filesystem::path PartFile(const std::filesystem::path& file) { return file.string() + ".part"; }
}  // namespace

void CurlWebRequest::Run() {
    Transfer transfer(*this);
    CURL* curl = curl_easy_init();
    if (!curl) {
        response_.error = "the HTTP client could not start";
        done_.store(true, std::memory_order_release);
        return;
    }
    // The part file is opened before the transfer, so an unwritable target fails without any
    // network traffic.
    if (options_.toFile && options_.keepBody) {
        transfer.file = std::fopen(PartFile(*options_.toFile).c_str(), "wb");
        if (!transfer.file) {
            response_.error = "cannot write " + options_.toFile->string();
            curl_easy_cleanup(curl);
            done_.store(true, std::memory_order_release);
            return;
        }
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : options_.headers) headers = curl_slist_append(headers, header.c_str());
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url().c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMillis);
    // The connection phase never gets more time than the whole exchange.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(options_.connectTimeoutMillis, options_.timeoutMillis));
    // A backstop for the stall check of the progress callback, in whole seconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounds up to whole seconds and adds one: 2500 ms gives (2500 + 999) / 1000 + 1 = 4 s. Being
    // later than the callback's own limit, it normally leaves the more precise stall message to
    // OnProgress.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, (options_.stallMillis + 999) / 1000 + 1));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the body limit applies to the decoded bytes
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tendrell/" TENDRELL_VERSION);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Curl calls the progress function only when this is 0; cancelling and the stall check both
    // depend on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response_.status);
    if (result == CURLE_OK) {
        // Completed means that an answer arrived in full, whatever its status. A 404 is completed
        // too, but ok() is false for it.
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
    // A partial body is dropped so that it can't be taken for an answer.
    if (!response_.completed) response_.body.clear();
    // Must run before done_ is set: it may still turn a completed response into a failed one, and
    // it puts the file under its final name.
    if (transfer.file) FinishFile(transfer.file);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

void CurlWebRequest::FinishFile(std::FILE* file) {
    // fclose writes out what is still buffered, so a full disk may show up only here.
    bool written = std::fclose(file) == 0;
    std::error_code error;
    std::filesystem::path part = PartFile(*options_.toFile);
    // Only a good answer replaces the file; an error page never does.
    if (response_.ok() && written) std::filesystem::rename(part, *options_.toFile, error);
    if (response_.ok() && (!written || error)) {
        // Clearing this also makes ok() false, which leads to the removal of the part file below.
        response_.completed = false;
        response_.error = "cannot write " + options_.toFile->string();
    }
    // After a successful rename the part file no longer exists and this is skipped. In the other
    // cases error is reused, and a failed removal goes unreported.
    if (!response_.ok() || error) std::filesystem::remove(part, error);
}
