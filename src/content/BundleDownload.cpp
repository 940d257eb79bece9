/*
 * Fetches one bundle over the network and stores it once its bytes are proved right. Start issues
 * the GET, the owner then calls Poll regularly, and the Poll that sees the request end runs
 * Finish, which checks the response, the network state if asked, and the digest before saving. A
 * failure at any of these steps leaves succeeded_ false, so the owner reads the outcome after Poll
 * returns true.
 */
#include "content/BundleDownload.h"

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/ContentHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebClient.h"

namespace {
constexpr long kStallMillis = 15000;
constexpr long kWholeMillis = 10 * 60 * 1000;
// 32 MiB, or 33554432 bytes.
constexpr std::size_t kMaxBundleBytes = 32u << 20;

void DownloadError(const std::string& why) { Log::Info("Error while Downloading Data: " + why); }
}  // namespace

BundleDownload::BundleDownload() = default;
BundleDownload::~BundleDownload() = default;

bool BundleDownload::Start(const std::string& bundle, const std::filesystem::path& file) {
    bundle_ = bundle;
    file_ = file;
    ContentHost* host = ContentHost::Find();
    WebClient* client = Engine::Current().Service<WebClient>();
    if (!host || !client) {
        DownloadError("this run has no network");
        // Marked finished because request_ stays null on this path: a later Poll returns at once
        // instead of using it.
        finished_ = true;
        return false;
    }
    WebRequest::Options options;
    options.timeoutMillis = kWholeMillis;
    options.stallMillis = kStallMillis;
    options.maxBodyBytes = kMaxBundleBytes;
    options.allowFileUrls = host->readsFiles();
    request_ = client->Get(host->Url(bundle), options);
    return true;
}

float BundleDownload::progress() const { return request_ ? request_->progress() : 0.0f; }

bool BundleDownload::Poll() {
    // Start must have run before the first Poll, as the next line uses request_ unchecked.
    if (finished_) return true;
    if (!request_->Poll()) return false;
    // Set before Finish so that the response is handled and saved once, however often Poll is
    // called afterwards.
    finished_ = true;
    Finish();
    return true;
}

void BundleDownload::Finish() {
    const WebRequest::Response& response = request_->response();
    if (!response.ok()) {
        // A completed response with a bad status logs its HTTP code; one that never completed has
        // the transport's error text instead.
        DownloadError(response.completed ? "HTTP " + std::to_string(response.status) : response.error);
        return;
    }
    if (requireNetworkAtEnd && !Engine::Current().device().IsNetworkReachable()) {
        DownloadError("the device reports no network");
        return;
    }
    Log::Info("Success");
    std::string why;
    if (!BundleLoad::MatchesDigest(bundle_, response.body, why)) {
        Log::Warning("The downloaded bundle " + bundle_ + " is not the one this game ships (" + why + "); not stored");
        return;
    }
    succeeded_ = BundleFiles::SaveAsset(response.body, file_);
}
