#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/sdk/JsonLinesFile.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {
namespace fs = std::filesystem;

// What a player's data folder may hold at a record file's path. Each used to
// block the game at start (a FIFO), flood its memory (a device that never
// ends) or lose writes without a word (a full device).
struct Occupant {
    const char* name;
    std::function<void(const fs::path&)> place;
};

void PrintTo(const Occupant& occupant, std::ostream* out) { *out << occupant.name; }

const Occupant kOccupants[] = {
    {"Fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"EndlessDevice", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"FullDevice", [](const fs::path& path) { fs::create_symlink("/dev/full", path); }},
};

class JsonLinesFileOccupiedTest : public ::testing::TestWithParam<Occupant> {};

TEST_P(JsonLinesFileOccupiedTest, NeitherBlocksNorFloodsAndSaysSoOnce) {
    ScratchDir dir;
    const fs::path path = dir.path() / "records.jsonl";
    GetParam().place(path);
    LogCapture log;
    JsonLinesFile file(path, "test");
    EXPECT_TRUE(file.Records().empty());
    file.Append({{"event", "a"}});
    file.Replace({{"forgotten", true}});
    file.Append({{"event", "b"}});
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot write the test file"), 1) << log.All();
}

INSTANTIATE_TEST_SUITE_P(Paths, JsonLinesFileOccupiedTest, ::testing::ValuesIn(kOccupants),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JsonLinesFileTest, RecordsAreTheObjectLinesInOrderAndAReplaceLeavesOne) {
    ScratchDir dir;
    const fs::path path = dir.Write("records.jsonl", "{\"a\":1}\nnull\n\"text\"\n[1]\n\x01\x02\n{\"b\":2}\n{\"torn\":");
    JsonLinesFile file(path, "test");
    file.Append({{"c", 3}});
    auto records = file.Records();
    ASSERT_EQ(records.size(), 3u) << "a torn last line must not swallow the next record";
    EXPECT_EQ(records[0]["a"], 1);
    EXPECT_EQ(records[1]["b"], 2);
    EXPECT_EQ(records[2]["c"], 3);
    file.Replace({{"d", 4}});
    records = file.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["d"], 4);
}

// A file grown past the read limit is read up to the last whole line within it.
TEST(JsonLinesFileTest, AHugeFileIsReadOnlyUpToTheLimit) {
    ScratchDir dir;
    const fs::path path = dir.path() / "records.jsonl";
    const std::string line = "{\"event\":\"level_achieved\",\"t\":1}\n";
    {
        std::ofstream out(path);
        for (std::size_t written = 0; written < JsonLinesFile::kMaxReadBytes + 4096; written += line.size()) out << line;
    }
    const auto records = JsonLinesFile(path, "test").Records();
    EXPECT_EQ(records.size(), JsonLinesFile::kMaxReadBytes / line.size());
    EXPECT_EQ(records.back()["event"], "level_achieved");
}
}  // namespace
