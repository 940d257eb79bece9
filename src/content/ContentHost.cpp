/*
 * Settles the address that bundles are fetched from and the size and digest each one must have.
 * Install tries three addresses in rising priority: the local content folder, then the host in the
 * settings file, then the launch option. A later one that is unusable is passed over, so the
 * address before it stays in force. The result and the digest table go to the engine as one
 * service, which Find hands out and which has no methods that change it.
 */
#include "content/ContentHost.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/Log.h"

using Json = nlohmann::json;

namespace {
// Capital A to F is refused too, so a digest written in capitals makes ReadDigests drop its entry.
bool IsHexDigest(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The host of settings/content.json, or "" when unset or unusable.
std::string SettingsHost(const std::filesystem::path& content) {
    std::filesystem::path file = content / ContentHost::kSettingsFile;
    std::ifstream stream(file);
    if (!stream) return "";
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so the
    // test below catches bad syntax and bad shape alike.
    Json document = Json::parse(stream, nullptr, false);
    if (!document.is_object() || !document.contains("host") || !document["host"].is_string()) {
        Log::Warning(file.string() + ": host: expected a text; the built-in content folder is used");
        return "";
    }
    std::string host = document["host"].get<std::string>();
    // An empty host is returned without a warning and means the same as no setting; false leaves
    // https as the one scheme a setting may use.
    if (host.empty() || ContentHost::IsHostUrl(host, false)) return host;
    Log::Warning(file.string() + ": host \"" + host + "\" is not an https address; the built-in content folder is used");
    return "";
}

// Url joins the base and the bundle name with nothing between, so without the slash a base ending
// in "/files" and a bundle "x" would give "/filesx".
std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url.push_back('/');
    return url;
}
}  // namespace

ContentHost* ContentHost::Find() { return Engine::HasCurrent() ? Engine::Current().Service<ContentHost>() : nullptr; }

const ContentHost::Digest* ContentHost::DigestOf(const std::string& bundle) const {
    auto found = digests_.find(bundle);
    return found == digests_.end() ? nullptr : &found->second;
}

bool ContentHost::IsHostUrl(const std::string& url, bool allowPlainAndFile) {
    // The scheme is 8 characters long, so an address made of the scheme alone is refused.
    if (url.starts_with("https://") && url.size() > 8) return true;
    return allowPlainAndFile && ((url.starts_with("http://") && url.size() > 7) || url.starts_with("file:///"));
}

std::string ContentHost::FolderUrl(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::string path = std::filesystem::absolute(folder, ignored).generic_string();
    std::string url = "file://";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Unsigned keeps c >> 4 within 0 to 15 for bytes above 127; a space, 0x20, is written as %20.
    for (unsigned char c : path) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kDigits[c >> 4]);
            url.push_back(kDigits[c & 0xf]);
        }
    }
    return WithSlash(url);
}

std::map<std::string, ContentHost::Digest> ContentHost::ReadDigests(const std::filesystem::path& file) {
    std::map<std::string, Digest> digests;
    std::ifstream stream(file);
    if (!stream) {
        Log::Warning("No bundle digests at " + file.string() + "; no content bundle will be used");
        return digests;
    }
    Json document = Json::parse(stream, nullptr, false);
    if (!document.is_object() || !document.contains("bundles") || !document["bundles"].is_array()) {
        Log::Warning(file.string() + ": bundles: expected a list; no content bundle will be used");
        return digests;
    }
    for (const Json& entry : document["bundles"]) {
        bool good = entry.is_object() && entry.contains("name") && entry["name"].is_string() && entry.contains("size") &&
                    entry["size"].is_number_unsigned() && entry.contains("sha256") && entry["sha256"].is_string() &&
                    IsHexDigest(entry["sha256"].get<std::string>());
        if (!good) {
            Log::Warning(file.string() + ": a bundle entry without name, size and sha256 is left out");
            continue;
        }
        // A name listed twice keeps its last entry.
        digests[entry["name"].get<std::string>()] = {entry["size"].get<std::uint64_t>(), entry["sha256"].get<std::string>()};
    }
    return digests;
}

void ContentHost::Install(Installer& app) {
    const LaunchOptions& options = app.options();
    std::string url = FolderUrl(options.contentHostFolder);
    if (std::string setting = SettingsHost(options.contentDirectory); !setting.empty()) url = setting;
    if (options.contentHost) {
        if (IsHostUrl(*options.contentHost, true))
            url = *options.contentHost;
        else
            Log::Warning("--content-host \"" + *options.contentHost + "\" is not an http(s) or file address; ignored");
    }
    Engine& engine = app.engine();
    engine.Provide(std::make_unique<ContentHost>(WithSlash(url), ReadDigests(options.bundleDigests)));
}
