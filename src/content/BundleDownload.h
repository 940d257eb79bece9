#pragma once

#include <filesystem>
#include <memory>
#include <string>

class WebRequest;

// One bundle fetched from the content host: the GET, the check of the bytes
// against the shipped digest, and the write to the bundle's file. Bytes that
// do not match are never written.
class BundleDownload {
public:
    BundleDownload();
    ~BundleDownload();

    // False (logged as a download error) when the run has no web client.
    bool Start(const std::string& bundle, const std::filesystem::path& file);
    // True once finished; succeeded() then tells whether the file is stored.
    bool Poll();
    float progress() const;
    bool succeeded() const { return succeeded_; }
    // A download that ends while the device reports no network counts as failed.
    bool requireNetworkAtEnd = false;

private:
    void Finish();

    std::string bundle_;
    std::filesystem::path file_;
    std::unique_ptr<WebRequest> request_;
    bool finished_ = false;
    bool succeeded_ = false;
};
