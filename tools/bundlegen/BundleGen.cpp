// Builds the content host's bundles from the assets folder: the eight level
// bundles (twelve level templates each) and the chapter-2 bundle (its scene),
// plus the digest list the game ships with. Run by the build.
//
//   bundlegen ASSETS HOST_DIR DIGESTS_FILE
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Sha256.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// With the two constants below, the bundles cover levels 31 to 126 (31 + 8 * 12 - 1), so the
// built-in list needs at least 126 entries or LevelEntry stops the run.
constexpr int kLevelBundles = 8;
constexpr int kLevelsPerBundle = 12;
constexpr int kFirstBundledLevel = 31;
// A fixed time for every entry, so the same assets give the same bytes.
constexpr time_t kEntryTime = 1767225600;  // 2026-01-01

// One archive member held in memory. WriteArchive gives libzip a pointer into bytes, so an Entry
// must stay alive and unchanged until the archive is closed.
struct Entry {
    std::string name;
    std::string bytes;
};

// Returns false, leaving bytes as it was, when the file cannot be opened. An empty file still
// counts as read and gives an empty string.
bool ReadFile(const fs::path& file, std::string& bytes) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    std::ostringstream text;
    text << stream.rdbuf();
    bytes = text.str();
    return true;
}

// The result is false in every case, so a caller can report and give up in one return statement.
bool Fail(const std::string& message) {
    std::fprintf(stderr, "bundlegen: %s\n", message.c_str());
    return false;
}

bool WriteArchive(const fs::path& file, const std::vector<Entry>& entries) {
    // ZIP_EXCL makes zip_open fail on an existing file, so the bundle of an earlier run has to go
    // first.
    fs::remove(file);
    int code = 0;
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) return Fail("cannot create " + file.string());
    for (const Entry& entry : entries) {
        // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor frees
        // it, and reads it only in zip_close.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful zip_file_add hands the source to the archive. Only after a failed add
            // is it still ours to free.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return Fail("cannot add " + entry.name + " to " + file.string());
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    // Compression and writing happen here, not in the loop. A failed close leaves the archive
    // open, so the error text is copied before zip_discard destroys it.
    if (zip_close(archive) != 0) {
        std::string error = zip_strerror(archive);
        zip_discard(archive);
        return Fail("cannot write " + file.string() + ": " + error);
    }
    return true;
}

// The built-in list's template for a level number, renamed after that level.
bool LevelEntry(const fs::path& assets, const Json& builtIn, int level, Entry& entry) {
    // Levels count from 1 and the list from 0, so level 31 reads element 30. The size test comes
    // first because indexing a const array past its end is undefined.
    if (static_cast<int>(builtIn.size()) < level || !builtIn[level - 1].is_string())
        return Fail("the built-in level list has no template for level " + std::to_string(level));
    fs::path source = assets / "templates" / (builtIn[level - 1].get<std::string>() + ".json");
    std::string text;
    if (!ReadFile(source, text)) return Fail("cannot read " + source.string());
    Json document = Json::parse(text, nullptr, false);
    // With exceptions off, a parse error yields a discarded value, which is not an object either,
    // so this one test covers both cases.
    if (!document.is_object()) return Fail(source.string() + " is not a template");
    document["name"] = "Level " + std::to_string(level);
    entry.name = "Assets/_Prefabs/Levels/Level " + std::to_string(level) + ".prefab";
    // Json keeps object keys sorted, so the dump does not depend on the key order in the source
    // file.
    entry.bytes = document.dump(1);
    return true;
}

// Adds one object per bundle to digests, holding only its name; AddDigests completes it once the
// files exist.
bool LevelBundles(const fs::path& assets, const fs::path& host, Json& digests) {
    std::string listText;
    fs::path listFile = assets / "resources" / "Levels" / "WorkLevels.json";
    if (!ReadFile(listFile, listText)) return Fail("cannot read " + listFile.string());
    Json list = Json::parse(listText, nullptr, false);
    if (!list.is_object() || !list.contains("levels") || !list["levels"].is_array())
        return Fail(listFile.string() + " has no level list");
    for (int bundle = 0; bundle < kLevelBundles; ++bundle) {
        // Bundle 0 runs from 31 to 42 and bundle 7 from 31 + 7 * 12 = 115 to 126; both ends are
        // inclusive and form the file name.
        int first = kFirstBundledLevel + bundle * kLevelsPerBundle;
        int last = first + kLevelsPerBundle - 1;
        std::string name = "level_" + std::to_string(first) + "-" + std::to_string(last);
        std::vector<Entry> entries;
        Json levels = Json::array();
        for (int level = first; level <= last; ++level) {
            entries.emplace_back();
            if (!LevelEntry(assets, list["levels"], level, entries.back())) return false;
            levels.push_back(level);
        }
        entries.push_back({"manifest.json", Json{{"bundle", name}, {"levels", levels}}.dump(1)});
        if (!WriteArchive(host / name, entries)) return false;
        digests.push_back({{"name", name}});
    }
    return true;
}

bool ChapterBundle(const fs::path& assets, const fs::path& host, Json& digests) {
    fs::path scene = assets / "bundles" / "chapter2" / "Chapter2.json";
    std::string text;
    if (!ReadFile(scene, text)) return Fail("cannot read " + scene.string());
    // The parse is only a check. The scene is stored with the text as read, while level templates
    // are written out again from the parsed document.
    if (!Json::parse(text, nullptr, false).is_object()) return Fail(scene.string() + " is not a scene");
    std::vector<Entry> entries{{"Assets/Scenes/Chapter2.scene", text},
                               {"manifest.json", Json{{"bundle", "chapter2"}, {"scenes", {"Assets/Scenes/Chapter2.scene"}}}.dump(1)}};
    if (!WriteArchive(host / "chapter2", entries)) return false;
    digests.push_back({{"name", "chapter2"}});
    return true;
}

bool AddDigests(const fs::path& host, Json& digests) {
    // Size and hash are taken from the finished archives on disk, so they describe the compressed
    // files. The reference matters: the fields are added to the caller's list.
    for (Json& bundle : digests) {
        std::string bytes;
        if (!ReadFile(host / bundle["name"].get<std::string>(), bytes)) return Fail("cannot read back a bundle");
        bundle["size"] = bytes.size();
        bundle["sha256"] = Sha256::Hex(bytes);
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bundlegen ASSETS HOST_DIR DIGESTS_FILE\n");
        return 2;
    }
    fs::path assets = argv[1], host = argv[2], digestsFile = argv[3];
    std::error_code error;
    fs::create_directories(host, error);
    // Fail returns false, so this prints the message and exits with 1; the same form is used for
    // the digest file.
    if (error) return Fail("cannot create " + host.string()) ? 0 : 1;
    Json digests = Json::array();
    // The order is fixed, since AddDigests reads what the first two wrote. A failure skips the
    // remaining steps and leaves the digest file untouched, though bundles already written stay in
    // the host folder.
    if (!LevelBundles(assets, host, digests) || !ChapterBundle(assets, host, digests) || !AddDigests(host, digests))
        return 1;
    std::ofstream out(digestsFile, std::ios::binary);
    out << Json{{"bundles", digests}}.dump(1) << '\n';
    if (!out) return Fail("cannot write " + digestsFile.string()) ? 0 : 1;
    return 0;
}
