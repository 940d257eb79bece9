/*
 * Opens a stored bundle and hands its contents to the engine. Open checks the file and its digest
 * before the archive reader sees it, and gives back an owner object. From that object a level's
 * JSON goes into the engine's template library under a path made from the bundle and level number,
 * and a scene becomes a builder the engine can run later. The library paths are remembered so that
 * Unload, which the destructor also calls, can take them out.
 */
#include "content/BundleLoad.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/ContentHost.h"
#include "platform/engine/ContentArchive.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sha256.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
constexpr const char* kScenePrefix = "Assets/Scenes/";
constexpr const char* kSceneSuffix = ".scene";
// 64 MiB, twice the download limit, so a bundle that was downloaded whole passes this test.
constexpr std::uintmax_t kMaxBundleBytes = 64u << 20;

// Tests each shape before indexing, because reading a missing key of a const JSON object is
// undefined. A document that failed to parse is not an object and gives false.
bool HasLevelOnRoot(const Json& document) {
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) return false;
    const Json& root = document["root"];
    if (!root.contains("components") || !root["components"].is_array()) return false;
    for (const Json& component : root["components"])
        if (component.is_object() && component.value("type", Json()).is_string() && component["type"] == "Level")
            return true;
    return false;
}

bool ReadWhole(const fs::path& file, std::string& bytes) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    bytes = text.str();
    return static_cast<bool>(stream);
}
}  // namespace

BundleLoad::BundleLoad(std::string name, std::unique_ptr<ContentArchive> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {}

// Templates taken from the bundle leave the library with it, so their paths must not be used after
// this object is gone.
BundleLoad::~BundleLoad() { Unload(); }

bool BundleLoad::MatchesDigest(const std::string& bundle, std::string_view bytes, std::string& error) {
    ContentHost* host = ContentHost::Find();
    const ContentHost::Digest* digest = host ? host->DigestOf(bundle) : nullptr;
    // The comma expression sets the error text and yields the return value in one statement. A run
    // without a content host ends here too, as it has no digest to offer.
    if (!digest) return (error = "the game ships no digest for \"" + bundle + "\"", false);
    // The size is compared first, which spares hashing data of the wrong length.
    if (bytes.size() != digest->size)
        return (error = std::to_string(bytes.size()) + " bytes, not " + std::to_string(digest->size), false);
    if (Sha256::Hex(bytes) != digest->sha256) return (error = "its SHA-256 does not match", false);
    return true;
}

std::unique_ptr<BundleLoad> BundleLoad::Open(const std::string& bundle, const fs::path& file, std::string& error) {
    std::error_code status;
    // The link itself is examined, so a symbolic link is refused even when it points to a regular
    // file.
    if (!fs::is_regular_file(fs::symlink_status(file, status))) return (error = "not a regular file", nullptr);
    // Checked before reading, which bounds the memory used. If the size cannot be read, file_size
    // returns the largest value of its type, so that case is refused here as well.
    if (fs::file_size(file, status) > kMaxBundleBytes) return (error = "larger than any bundle", nullptr);
    std::string bytes;
    if (!ReadWhole(file, bytes)) return (error = "cannot be read", nullptr);
    if (!MatchesDigest(bundle, bytes, error)) return nullptr;
    auto* reader = Engine::Current().Service<ContentArchiveReader>();
    if (!reader) return (error = "this run reads no archives", nullptr);
    auto archive = reader->Open(file, ContentArchive::Limits{}, error);
    if (!archive) return nullptr;
    return std::unique_ptr<BundleLoad>(new BundleLoad(bundle, std::move(archive)));
}

std::string BundleLoad::LevelEntry(int level) { return "Assets/_Prefabs/Levels/Level " + std::to_string(level) + ".prefab"; }

std::string BundleLoad::LoadLevelTemplate(int level) {
    std::string entry = LevelEntry(level);
    std::string error;
    // Asking Contains first leaves error empty for an absent entry, and the warning below uses
    // that to tell "no such entry" from a failed read.
    std::optional<std::string> bytes = archive_->Contains(entry) ? archive_->Read(entry, error) : std::nullopt;
    if (!bytes) {
        Log::Warning("Bundle " + name_ + ": " + (error.empty() ? "no " + entry : error));
        return "";
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the next check refuses.
    Json document = Json::parse(*bytes, nullptr, false);
    if (!HasLevelOnRoot(document)) {
        Log::Warning("Bundle " + name_ + ": " + entry + " is not a level template");
        return "";
    }
    // Level 7 of a bundle named "pack" gets the library path "Bundles/pack/Level 7".
    std::string path = "Bundles/" + name_ + "/Level " + std::to_string(level);
    Engine::Current().templates().Add(path, std::move(document));
    templates_.push_back(path);
    return path;
}

std::string BundleLoad::FirstScenePath() const {
    for (const std::string& entry : archive_->EntryNames())
        if (entry.starts_with(kScenePrefix) && entry.ends_with(kSceneSuffix)) return entry;
    return "";
}

bool BundleLoad::PrepareScene(const std::string& entry, std::string& sceneName, std::string& error) {
    std::optional<std::string> bytes = archive_->Read(entry, error);
    if (!bytes) return false;
    // Shared because the engine keeps the builder and may run it after this call. The builder
    // holds the parsed document and a text label but not this object, so the BundleLoad may be
    // destroyed before the scene is built.
    auto document = std::make_shared<Json>(Json::parse(*bytes, nullptr, false));
    if (!document->is_object() || !document->contains("roots") || !(*document)["roots"].is_array())
        return (error = entry + " is not a scene", false);
    // "Assets/Scenes/Chapter2.scene" gives "Chapter2", the name to pass to LoadSceneAsync.
    sceneName = fs::path(entry).stem().string();
    if (sceneName.empty()) return (error = entry + " has no scene name", false);
    std::string where = name_ + ":" + entry;
    Engine::Current().RegisterSceneBuilder(sceneName, [document, where](Scene& scene) {
        std::string buildError;
        if (Engine::Current().templates().BuildScene(*document, where, scene, buildError)) return true;
        Log::Error("Scene " + where + ": " + buildError);
        return false;
    });
    return true;
}

void BundleLoad::Unload() {
    // During shutdown the engine can be gone before this object, and there is then no library to
    // clean.
    if (!Engine::HasCurrent()) return;
    for (const std::string& path : templates_) Engine::Current().templates().Remove(path);
    templates_.clear();
    // No entry can be read after this, since the loading methods use archive_ unchecked. A second
    // Unload finds an empty list and does nothing.
    archive_.reset();
}
