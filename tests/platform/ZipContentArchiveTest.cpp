/*
 * Checks which ZIP files the content archive opens and which it turns down. Each test writes a
 * real archive or a broken file into a scratch folder and opens it with limits on entry count and
 * unpacked size. A refusal must give both a null archive and a reason. The rule for entry names is
 * also tested by itself, without an archive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/ZipContentArchive.h"
#include "support/ScratchDir.h"
#include "support/ZipWriter.h"

namespace {
namespace fs = std::filesystem;

class ZipContentArchiveTest : public ::testing::Test {
protected:
    ScratchDir dir;
    // Starts at the defaults and is used by each call to Refusal, so a test can tighten a limit
    // before it calls.
    ContentArchive::Limits limits;

    fs::path Zip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        fs::path file = dir.path() / name;
        EXPECT_TRUE(WriteZip(file, entries));
        return file;
    }
    // Makes its own checks that the archive is refused with a reason, so callers that ignore the
    // returned text still test something.
    std::string Refusal(const fs::path& file) {
        std::string error;
        auto archive = ZipContentArchive::Open(file, limits, error);
        EXPECT_EQ(archive, nullptr) << file;
        EXPECT_FALSE(error.empty());
        return error;
    }
};

TEST_F(ZipContentArchiveTest, ReadsTheEntriesItIsAskedFor) {
    fs::path file = Zip("good", {{"Assets/a.prefab", "{\"a\":1}"}, {"manifest.json", "{}"}});
    std::string error;
    auto archive = ZipContentArchive::Open(file, limits, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->EntryNames(), (std::vector<std::string>{"Assets/a.prefab", "manifest.json"}));
    EXPECT_EQ(archive->Read("Assets/a.prefab", error), "{\"a\":1}");
    // A missing entry gives an empty result and fills in the error; the archive itself stays open.
    EXPECT_FALSE(archive->Read("Assets/missing.prefab", error));
    EXPECT_NE(error.find("no entry"), std::string::npos);
}

TEST_F(ZipContentArchiveTest, RefusesHostileArchives) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* reason;
    };
    // The bomb unpacks to 40 MiB and fails on size. The dense entry is only 3 MiB, within the size
    // limit, and fails because it shrinks too well.
    std::vector<Case> cases = {
        {"a name that climbs out", {{"../../evil.txt", "x"}}, "not a plain relative name"},
        {"a name that climbs out halfway", {{"Assets/../../evil.txt", "x"}}, "not a plain relative name"},
        {"an absolute name", {{"/tmp/evil.txt", "x"}}, "not a plain relative name"},
        {"a backslash name", {{"..\\evil.txt", "x"}}, "not a plain relative name"},
        {"a drive name", {{"C:/evil.txt", "x"}}, "not a plain relative name"},
        {"a bomb", {{"Assets/bomb.prefab", std::string(40u << 20, '\0')}}, "unpacks to"},
        {"a dense entry under the size limit", {{"Assets/dense.prefab", std::string(3u << 20, 'a')}}, "packs too tightly"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        std::string reason = Refusal(Zip("case" + std::to_string(i), cases[i].entries));
        EXPECT_NE(reason.find(cases[i].reason), std::string::npos) << reason;
    }
}

TEST_F(ZipContentArchiveTest, RefusesTooManyEntriesAndTooMuchInAll) {
    std::vector<std::pair<std::string, std::string>> many;
    // The loop includes maxEntries itself, so the archive holds exactly one entry too many.
    for (std::size_t i = 0; i <= limits.maxEntries; ++i) many.push_back({"e" + std::to_string(i), "x"});
    EXPECT_NE(Refusal(Zip("many", many)).find("entries"), std::string::npos);

    limits.maxTotalBytes = 1000;
    // Each entry of 600 bytes is under 1000; only their sum of 1200 breaks the limit.
    EXPECT_NE(Refusal(Zip("much", {{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}})).find("more than"),
              std::string::npos);
}

TEST_F(ZipContentArchiveTest, RefusesTruncatedFilesDirectoriesAndNonArchives) {
    fs::path whole = Zip("whole", {{"Assets/a.prefab", std::string(5000, 'q') + "tail"}, {"manifest.json", "{}"}});
    std::string bytes(fs::file_size(whole), '\0');
    std::ifstream(whole, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A ZIP file keeps its directory of entries at the end, so the first half has lost it.
    fs::path truncated = dir.Write("truncated", bytes.substr(0, bytes.size() / 2));
    Refusal(truncated);

    fs::create_directories(dir.path() / "folder" / "inside");
    EXPECT_EQ(Refusal(dir.path() / "folder"), "not a file");
    Refusal(dir.Write("text", "this is not an archive"));
    Refusal(dir.path() / "absent");
}

TEST_F(ZipContentArchiveTest, TheSafeNameRuleKeepsPlainPartsOnly) {
    // Dots and spaces inside a part are fine, as in "b.c" and "Level 31.prefab".
    for (const char* safe : {"manifest.json", "Assets/_Prefabs/Levels/Level 31.prefab", "a/b.c/d"})
        EXPECT_TRUE(ContentArchive::IsSafeEntryName(safe)) << safe;
    // "a//b" and "a/" each leave an empty part, and "C:a" names a drive even without a slash.
    for (const char* unsafe : {"", "/a", "a/../b", "..", ".", "a//b", "a/", "./a", "a\\b", "C:a", "a\nb"})
        EXPECT_FALSE(ContentArchive::IsSafeEntryName(unsafe)) << unsafe;
}
}  // namespace
