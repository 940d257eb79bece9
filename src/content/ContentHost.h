#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class Installer;

// Where bundles are fetched from and the digests they must match. The game
// ships the digests; the host (a folder of ours by default, any HTTPS host
// by setting, any address by --content-host) only serves bytes.
class ContentHost {
public:
    struct Digest {
        std::uint64_t size = 0;
        std::string sha256;
    };
    static constexpr const char* kSettingsFile = "settings/content.json";

    ContentHost(std::string baseUrl, std::map<std::string, Digest> digests)
        : baseUrl_(std::move(baseUrl)), digests_(std::move(digests)) {}

    // The engine's content host, or null in a run without one.
    static ContentHost* Find();
    static void Install(Installer& app);

    std::string Url(const std::string& bundle) const { return baseUrl_ + bundle; }
    const std::string& baseUrl() const { return baseUrl_; }
    bool readsFiles() const { return baseUrl_.starts_with("file://"); }
    // Null for a bundle the game does not know: such a bundle is never used.
    const Digest* DigestOf(const std::string& bundle) const;

    // {"bundles": [{"name", "size", "sha256"}]}; bad entries are logged and left out.
    static std::map<std::string, Digest> ReadDigests(const std::filesystem::path& file);
    // A file:// address for a folder, ending in "/".
    static std::string FolderUrl(const std::filesystem::path& folder);
    // An address a host may have: https, or http/file when allowed.
    static bool IsHostUrl(const std::string& url, bool allowPlainAndFile);

private:
    std::string baseUrl_;
    std::map<std::string, Digest> digests_;
};
