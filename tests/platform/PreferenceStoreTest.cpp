/*
 * Checks the preference stores: first the behaviour that the memory and SQLite stores share, then
 * how the SQLite store survives killed processes, damaged files and places it cannot write to. The
 * shared tests write, reopen and read, so that for SQLite they see what reached the disk. The
 * later tests prepare a folder, spoil something in it, open the store again and compare both its
 * values and its log messages. Flush matters throughout: it writes the backup from which a later
 * open recovers, and keeps the backup before that as a second generation.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/LogCapture.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;


// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Same bits, or both NaN (SQLite keeps no NaN payload).
bool SameFloat(float a, float b) {
    // Comparing bits tells -0.0 from 0.0, which `==` treats as equal. NaN needs its own test,
    // since its bits may change on the way through the database.
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

// ---------------------------------------------------------------------------
// Semantics shared by both stores.

template <typename Store>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Opens the first store, so store() has something to return from the start.
    PreferenceStoreTest() { Reopen(); }

    // The SQLite store is closed and opened again on the same file, so every
    // check after a reopen reads what reached the database; the memory store
    // has no file and stays as it is.
    PreferenceStore& Reopen() {
        // Decided at compile time for each store type; the branch not taken is discarded.
        if constexpr (std::is_same_v<Store, SqlitePreferenceStore>) {
            // Closes the old store before the new one opens. A plain assignment would open the
            // second while the first still held the file. References from before this line are
            // dead afterwards, which is why tests take the returned one.
            store_.reset();
            store_ = SqlitePreferenceStore::Open(dir_.path());
        } else if (!store_) {
            store_ = std::make_unique<MemoryPreferenceStore>();
        }
        return *store_;
    }
    PreferenceStore& store() { return *store_; }

    // Declared before the store, so that the store closes before its folder goes away.
    ScratchDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
// Runs the tests below once for each of the two stores.
TYPED_TEST_SUITE(PreferenceStoreTest, StoreTypes);

TYPED_TEST(PreferenceStoreTest, AbsentKeyReadsAsTheReadersDefault) {
    PreferenceStore& store = this->store();
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.TypeOf("missing"), PreferenceType::None);
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "100"), "100");
}

TYPED_TEST(PreferenceStoreTest, ValuesReadBackExactly) {
    // Includes the empty string as a key, which must work like any other.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minusOne", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 7}};
    // Values that a detour through text or a careless comparison would lose: the sign of zero, the
    // smallest denormal, the infinities and NaN.
    const std::vector<std::pair<std::string, float>> floats = {
        {"f.zero", 0.0f},
        {"f.negativeZero", -0.0f},
        {"f.tenth", 0.1f},
        {"f.max", FLT_MAX},
        {"f.denormal", std::numeric_limits<float>::denorm_min()},
        {"f.infinity", std::numeric_limits<float>::infinity()},
        {"f.minusInfinity", -std::numeric_limits<float>::infinity()},
        {"f.nan", std::numeric_limits<float>::quiet_NaN()}};
    // The `s` suffix keeps the bytes after an embedded NUL. As a plain literal, "before\0after"
    // would be cut to "before", and the test would prove nothing.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"s.empty", ""},
        {"s.money", "1234567.89"},
        {"s.utf8", "Мама 妈妈 ママ"},
        {"s.nul", "before\0after"s},
        {"s.long", std::string(100000, 'x')},
        {"key with\0nul"s, "under an odd key"}};

    PreferenceStore& writer = this->store();
    for (const auto& [key, value] : ints) writer.SetInt(key, value);
    // Values on both sides of a flush must survive.
    writer.Flush();
    for (const auto& [key, value] : floats) writer.SetFloat(key, value);
    for (const auto& [key, value] : strings) writer.SetString(key, value);

    // For SQLite this destroys the store that `writer` refers to, so only `reader` may be used
    // from here.
    PreferenceStore& reader = this->Reopen();
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(reader.HasKey(key)) << key;
        // 99 is none of the stored numbers, so a lost value cannot pass as a default.
        EXPECT_EQ(reader.GetInt(key, 99), value) << key;
    }
    for (const auto& [key, value] : floats) {
        EXPECT_TRUE(reader.HasKey(key)) << key;
        EXPECT_TRUE(SameFloat(reader.GetFloat(key, 99.0f), value)) << key << ": " << reader.GetFloat(key, 99.0f);
    }
    for (const auto& [key, value] : strings) {
        EXPECT_TRUE(reader.HasKey(key)) << key;
        EXPECT_EQ(reader.GetString(key, "default"), value) << key;
    }
}

TYPED_TEST(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheReadersDefault) {
    PreferenceStore& writer = this->store();
    writer.SetInt("int", 5);
    writer.SetFloat("float", 5.5f);
    writer.SetString("string", "5");

    PreferenceStore& reader = this->Reopen();
    // Types are strict: nothing is converted, not even the int 5 to a float or the string "5" to
    // an int.
    EXPECT_EQ(reader.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(reader.GetString("int", "none"), "none");
    EXPECT_EQ(reader.GetInt("float", -1), -1);
    EXPECT_EQ(reader.GetString("float", "none"), "none");
    EXPECT_EQ(reader.GetInt("string", -1), -1);
    EXPECT_EQ(reader.GetFloat("string", -1.0f), -1.0f);
    // The value itself is untouched by the mismatched reads.
    EXPECT_EQ(reader.GetInt("int", -1), 5);
    EXPECT_EQ(reader.GetFloat("float", -1.0f), 5.5f);
    EXPECT_EQ(reader.GetString("string", "none"), "5");
}

TYPED_TEST(PreferenceStoreTest, OverwriteReplacesValueAndType) {
    PreferenceStore& store = this->store();
    store.SetInt("key", 1);
    store.SetInt("key", 2);
    PreferenceStore& asInt = this->Reopen();
    EXPECT_EQ(asInt.TypeOf("key"), PreferenceType::Int);
    EXPECT_EQ(asInt.GetInt("key", -1), 2);

    // Writing under another type replaces the old entry; it does not sit beside it. The int read
    // below therefore gives its default and not the earlier 2.
    asInt.SetString("key", "two");
    PreferenceStore& asString = this->Reopen();
    EXPECT_EQ(asString.TypeOf("key"), PreferenceType::String);
    EXPECT_EQ(asString.GetInt("key", -1), -1);
    EXPECT_EQ(asString.GetString("key"), "two");

    asString.SetFloat("key", 2.5f);
    PreferenceStore& asFloat = this->Reopen();
    EXPECT_EQ(asFloat.TypeOf("key"), PreferenceType::Float);
    EXPECT_EQ(asFloat.GetString("key", "none"), "none");
    EXPECT_EQ(asFloat.GetFloat("key"), 2.5f);
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore& store = this->store();
    store.SetInt("gone", 1);
    store.SetString("kept", "yes");
    store.DeleteKey("gone");
    // Deleting a key that was never written does nothing.
    store.DeleteKey("never written");

    PreferenceStore& reader = this->Reopen();
    EXPECT_FALSE(reader.HasKey("gone"));
    EXPECT_EQ(reader.TypeOf("gone"), PreferenceType::None);
    EXPECT_EQ(reader.GetInt("gone", -1), -1);
    EXPECT_EQ(reader.GetString("kept"), "yes");
}

TYPED_TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    PreferenceStore& store = this->store();
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    // Gets the values to disk before they are deleted, so that the reopen below would show them if
    // DeleteAll cleared only memory or a backup brought them back.
    store.Flush();
    store.DeleteAll();

    PreferenceStore& emptied = this->Reopen();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(emptied.HasKey(key)) << key;
    emptied.SetInt("a", 4);
    EXPECT_EQ(this->Reopen().GetInt("a"), 4);
}

// ---------------------------------------------------------------------------
// The SQLite store against killed processes and damaged files.

std::unique_ptr<SqlitePreferenceStore> OpenStore(const fs::path& dir) { return SqlitePreferenceStore::Open(dir); }

// The ".db" ending leaves out companions such as "-wal" and "-shm", so the count is that of
// databases.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".db")) found.push_back(entry.path());
    }
    return found;
}

// Write number i of the kill test: the three types in turn.
void WriteNumbered(PreferenceStore& store, int i) {
    // The value follows from i alone, so a reader can work it out again: key.6 holds the int -958,
    // key.7 the float 7.25, key.8 the string "value 8". Quarters are exact in a float at these
    // sizes, up to about 75000.
    const std::string key = "key." + std::to_string(i);
    if (i % 3 == 0) store.SetInt(key, i * 7 - 1000);
    if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) + 0.25f);
    if (i % 3 == 2) store.SetString(key, "value " + std::to_string(i));
}

// The counterpart of WriteNumbered. The defaults INT_MIN, -1 and the empty string match no written
// value, so an absent key gives false.
bool HasNumbered(const PreferenceStore& store, int i) {
    const std::string key = "key." + std::to_string(i);
    if (i % 3 == 0) return store.GetInt(key, INT_MIN) == i * 7 - 1000;
    if (i % 3 == 1) return store.GetFloat(key, -1.0f) == static_cast<float>(i) + 0.25f;
    return store.GetString(key) == "value " + std::to_string(i);
}

// The killed child: writes numbered values from `first` on and reports each
// finished write on the pipe; flushes now and then so kills also land in
// checkpoints and backups.
[[noreturn]] void RunWriter(const fs::path& dir, int first, int reportFd) {
    // 5000 reports of 4 bytes are 20000 bytes, below the 64 KiB a Linux pipe holds by default. A
    // full pipe would block the child, as the parent reads the rest only after the kill.
    constexpr int kMaxWrites = 5000;  // keeps the pipe from filling
    auto store = OpenStore(dir);
    for (int i = first; i < first + kMaxWrites; ++i) {
        WriteNumbered(*store, i);
        if (i % 200 == 0) store->Flush();
        // Sent after the write has returned, so an index on the pipe stands for a finished write.
        // _exit leaves without running the cleanup inherited from the test process.
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    // Stays alive with the store open, so that the process ends by the signal and never by a
    // normal close.
    for (;;) pause();
}

// False at the end of the pipe, which is how the reading loop stops.
bool ReadReport(int fd, int& index) { return read(fd, &index, sizeof index) == static_cast<ssize_t>(sizeof index); }

TEST(SqlitePreferenceStoreKillTest, KilledWriterLosesNoFinishedWrite) {
    constexpr int kRounds = 15;
    ScratchDir dir;
    std::mt19937 random(1234);  // fixed seed: the same kill delays on every run
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    // The rounds share one folder and go on counting, so later rounds also check that earlier
    // values survived further kills.
    int next = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // Does not return, so the child never reaches the parent's code below.
            RunWriter(dir.path(), next, pipeFds[1]);
        }
        // Without this the parent would hold a writing end itself, and the draining loop below
        // would wait forever for the end of the pipe.
        close(pipeFds[1]);

        // Kill only once the child writes, after a random extra delay.
        int last = -1;
        // Blocks until the first write is reported. A child that dies before that gives end of
        // file, hence false.
        const bool started = ReadReport(pipeFds[0], last);
        if (started) usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Once this returns the child is gone and no longer holds the database.
        waitpid(child, &status, 0);
        // Reads what is left in the pipe; the last index is the newest write the child had
        // finished.
        for (int index = 0; ReadReport(pipeFds[0], index);) last = index;
        close(pipeFds[0]);
        ASSERT_TRUE(started) << "round " << round << ": the writer reported nothing";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        // Reopening after a kill is ordinary recovery and must not log anything.
        LogCapture log;
        auto store = OpenStore(dir.path());
        EXPECT_TRUE(log.Empty()) << "round " << round << ":\n" << log.All();
        for (int i = 0; i <= last; ++i) ASSERT_TRUE(HasNumbered(*store, i)) << "round " << round << ", write " << i;
        // The child may have finished one more write than it could report. Writing that index
        // again is harmless, since it gets the same value.
        next = last + 1;
        store.reset();

        // A kill inside a flush must not leave a half-written backup either.
        const fs::path backup = dir.path() / "preferences.backup.db";
        if (!fs::exists(backup)) continue;
        ScratchDir restored;
        // Opened under the main name in a folder of its own, the backup has nothing to fall back
        // on, so damage to it would have to show up in the log.
        fs::copy_file(backup, restored.path() / "preferences.db");
        OpenStore(restored.path());
        EXPECT_TRUE(log.Empty()) << "round " << round << ", backup:\n" << log.All();
    }
    EXPECT_TRUE(FilesStartingWith(dir.path(), "preferences.corrupt-").empty());
}

// A store with values on both sides of two flushes: the backup holds
// "level" = 2 and the "fill." keys; "level" = 3 and "late" come after.
void WriteFlushedHistory(const fs::path& dir, bool flush) {
    // With `flush`, two generations arise: "level" is 1 in preferences.backup.1.db and 2 in
    // preferences.backup.db. Without it there is no backup. The store closes on return, so callers
    // may work on the files.
    auto store = OpenStore(dir);
    for (int i = 0; i < 200; ++i) store->SetString("fill." + std::to_string(i), std::string(60, 'a' + i % 26));
    store->SetInt("level", 1);
    if (flush) store->Flush();
    store->SetInt("level", 2);
    if (flush) store->Flush();
    store->SetInt("level", 3);
    store->SetString("late", "after the last flush");
    // Leaves free pages in the file.
    for (int i = 0; i < 20; ++i) store->SetString("scratch." + std::to_string(i), std::string(3000, 's'));
    // The deleted rows took about 60000 bytes, and their pages go to the free list that
    // DamageFreeList needs.
    for (int i = 0; i < 20; ++i) store->DeleteKey("scratch." + std::to_string(i));
}

// "level" = 2 without "late" fits only the last backup: the live database has 3, the older
// generation 1.
bool HasFlushedValues(const PreferenceStore& store) {
    for (int i = 0; i < 200; ++i) {
        if (store.GetString("fill." + std::to_string(i)) != std::string(60, 'a' + i % 26)) return false;
    }
    return store.GetInt("level") == 2 && !store.HasKey("late");
}

// The fixed seed gives the same bytes for the same size on every run.
std::string Garbage(size_t size) {
    std::mt19937 random(99);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// SQLite keeps the numbers in its file header with the highest byte first: 10 00 at offset 16
// reads as 4096. Going past the end throws, because of `at`.
uint32_t BigEndianAt(const std::string& bytes, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

// Garbage over the first page of the free list, named in the file header:
// the values still load, only the integrity check sees it.
std::string DamageFreeList(const std::string& intact) {
    // The header has the page size in two bytes at offset 16 and the first free-list page in four
    // bytes at offset 32.
    const size_t pageSize = BigEndianAt(intact, 16, 2);
    const size_t freePage = BigEndianAt(intact, 32, 4);
    // Zero would mean an empty free list, and page 1 holds the header.
    TENDRELL_ASSERT(freePage > 1, "the database has no free page");
    std::string damaged = intact;
    // Pages count from 1, so with 4096-byte pages page 5 starts at byte 16384. The length stays
    // the same.
    damaged.replace((freePage - 1) * pageSize, pageSize, Garbage(pageSize));
    return damaged;
}

// Keeps the header page and writes garbage from the table's root on.
std::string DamageTable(const std::string& intact) {
    const size_t pageSize = BigEndianAt(intact, 16, 2);
    std::string damaged = intact;
    // Page 1 stays whole, so the file still passes for an SQLite database and the damage shows
    // only when its contents are read.
    damaged.replace(pageSize, intact.size() / 2, Garbage(intact.size() / 2));
    return damaged;
}

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& intact);
    // Tells the test whether to expect a file set aside when there is no backup to compare with.
    bool badWithoutBackup;  // false: SQLite reads it as a sound, empty database
};

const Damage kDamages[] = {
    {"GarbageOverTheWholeFile", [](const std::string& intact) { return Garbage(intact.size()); }, true},
    {"GarbageOverTheTable", DamageTable, true},
    {"GarbageOverTheFreeList", DamageFreeList, true},
    {"TruncatedToHalf", [](const std::string& intact) { return intact.substr(0, intact.size() / 2); }, true},
    {"TruncatedToNothing", [](const std::string&) { return std::string(); }, false},
};

// Makes a failure name its damage; GoogleTest finds this overload by itself.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SqlitePreferenceStoreDamageTest : public ::testing::TestWithParam<std::tuple<Damage, bool>> {};

TEST_P(SqlitePreferenceStoreDamageTest, KeepsTheBadFileAndRestoresTheLastFlush) {
    const auto& [damage, withBackup] = GetParam();
    ScratchDir dir;
    // The helper has closed its store by the time it returns, so the bytes read below are those of
    // a database at rest.
    WriteFlushedHistory(dir.path(), withBackup);
    const fs::path database = dir.path() / "preferences.db";
    const std::string damaged = damage.apply(ReadBytes(database));
    dir.Write("preferences.db", damaged);

    LogCapture log;
    auto store = OpenStore(dir.path());

    // The only exception is the empty file without a backup: SQLite takes zero bytes for a new
    // database. With a backup beside it, the same file counts as a loss and is set aside.
    const bool setAside = withBackup || damage.badWithoutBackup;
    const auto kept = FilesStartingWith(dir.path(), "preferences.corrupt-");
    if (setAside) {
        ASSERT_EQ(kept.size(), 1u) << log.All();
        // The bad file is kept byte for byte, so that something may still be recovered from it by
        // hand.
        EXPECT_EQ(ReadBytes(kept[0]), damaged);
        EXPECT_TRUE(log.Has(LogLevel::Error, "is unusable")) << log.All();
    } else {
        EXPECT_TRUE(kept.empty());
    }
    if (withBackup) {
        EXPECT_TRUE(HasFlushedValues(*store));
        EXPECT_TRUE(log.Has(LogLevel::Warning, "restored the backup")) << log.All();
    } else {
        EXPECT_FALSE(store->HasKey("level"));
        EXPECT_FALSE(store->HasKey("fill.0"));
        if (setAside) {
            EXPECT_TRUE(log.Has(LogLevel::Warning, "starting with empty preferences")) << log.All();
        }
    }

    // The recovered store takes new writes that survive a reopen.
    store->SetInt("new", 5);
    // Closed first, so that the reopened store reads from the file and not beside a live one.
    store.reset();
    store = OpenStore(dir.path());
    EXPECT_EQ(store->GetInt("new"), 5);
    // The recovered values must be in the new database as well, not just in the first session's
    // memory.
    EXPECT_EQ(HasFlushedValues(*store), withBackup);
}

INSTANTIATE_TEST_SUITE_P(Damages, SqlitePreferenceStoreDamageTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as TruncatedToHalfWithBackup. They have to be
                             // unique and free of spaces.
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "WithBackup" : "WithoutBackup");
                         });

TEST(SqlitePreferenceStoreTest, DamagedBackupIsKeptAsideAndTheStoreStartsEmpty) {
    ScratchDir dir;
    WriteFlushedHistory(dir.path(), true);
    dir.Write("preferences.db", Garbage(8192));
    dir.Write("preferences.backup.db", Garbage(8192));
    // Spoils the older generation too; otherwise the store would recover "level" = 1 from it.
    dir.Write("preferences.backup.1.db", Garbage(8192));

    LogCapture log;
    auto store = OpenStore(dir.path());
    EXPECT_FALSE(store->HasKey("level"));
    // The prefixes do not overlap: "preferences.corrupt-" does not match a name that starts with
    // "preferences.backup.", so the three counts are independent.
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.backup.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.backup.1.corrupt-").size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "unusable too")) << log.All();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "starting with empty preferences")) << log.All();

    // The next flush writes a fresh backup that a later recovery uses.
    store->SetInt("level", 9);
    store->Flush();
    store.reset();
    dir.Write("preferences.db", Garbage(8192));
    // The database is garbage again, so the 9 can come only from the backup written by the flush
    // above.
    EXPECT_EQ(OpenStore(dir.path())->GetInt("level"), 9);
}

TEST(SqlitePreferenceStoreTest, MissingDatabaseWithABackupRestoresIt) {
    ScratchDir dir;
    WriteFlushedHistory(dir.path(), true);
    // With backups lying beside it, an absent database is a loss and not a first start.
    fs::remove(dir.path() / "preferences.db");

    LogCapture log;
    auto store = OpenStore(dir.path());
    EXPECT_TRUE(HasFlushedValues(*store));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "restored the backup")) << log.All();
}

TEST(SqlitePreferenceStoreTest, KeepsTheSessionInMemoryWhenNoDatabaseCanBeCreated) {
    ScratchDir dir;
    // An ordinary file where a folder is needed, so nothing can be created beneath it, whatever
    // the user's rights.
    dir.Write("not-a-directory", "x");

    LogCapture log;
    auto store = OpenStore(dir.path() / "not-a-directory" / "data");
    // Callers get a working store even then; it just cannot save.
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 3);
    store->Flush();
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "will not be saved")) << log.All();
}

// ---------------------------------------------------------------------------
// Hostile and unwritable files, batches and the write-ahead log's bound.

void WriteForeignDatabase(const fs::path& file) {
    // Starts from nothing, since sqlite3_open would otherwise open the existing file and add the
    // table to it. The result is a sound database with the wrong contents, which no integrity
    // check would reject.
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('not ours')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST(SqlitePreferenceStoreTest, AnotherProgramsDatabaseIsSetAsideAndTheBackupRestored) {
    ScratchDir dir;
    WriteFlushedHistory(dir.path(), true);
    // The log and its index belong to the old database and must not be left beside the foreign
    // one.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(dir.path() / (std::string("preferences.db") + suffix));
    WriteForeignDatabase(dir.path() / "preferences.db");

    LogCapture log;
    auto store = OpenStore(dir.path());
    EXPECT_TRUE(HasFlushedValues(*store));
    EXPECT_TRUE(log.Has(LogLevel::Error, "not a preference store")) << log.All();
    ASSERT_EQ(FilesStartingWith(dir.path(), "preferences.corrupt-").size(), 1u) << "the foreign file is kept";
    // This flush replaces the backup, so it must write the restored values and not an empty store.
    store->Flush();
    store.reset();
    EXPECT_TRUE(HasFlushedValues(*OpenStore(dir.path()))) << "the flush kept the restored progress";
}

TEST(SqlitePreferenceStoreTest, ADamagedBackupFallsBackToThePreviousGeneration) {
    ScratchDir dir;
    WriteFlushedHistory(dir.path(), true);
    ASSERT_TRUE(fs::exists(dir.path() / "preferences.backup.1.db"));
    dir.Write("preferences.db", Garbage(8192));
    dir.Write("preferences.backup.db", Garbage(8192));

    LogCapture log;
    auto store = OpenStore(dir.path());
    // 1 is what the first of the two flushes saved; the newer backup would have given 2.
    EXPECT_EQ(store->GetInt("level"), 1) << log.All();
    EXPECT_EQ(store->GetString("fill.0"), std::string(60, 'a'));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "preferences.backup.1.db")) << log.All();
}

TEST(SqlitePreferenceStoreTest, AFlushOfLessProgressSaysSoAndKeepsTheBackupThatHeldMore) {
    ScratchDir dir;
    WriteFlushedHistory(dir.path(), true);
    LogCapture log;
    auto store = OpenStore(dir.path());
    // The flush below is allowed to save less than before, but it must say so and must not
    // overwrite the fuller backup.
    store->DeleteAll();
    store->SetInt("level", 0);
    store->Flush();
    // The backup has 200 "fill." keys and "level", so 201. "late" is not among them, as it was
    // written after the last flush.
    EXPECT_TRUE(log.Has(LogLevel::Warning, "the backup held 201 values, the store now holds 1 value")) << log.All();
    store.reset();
    ScratchDir copy;
    // The fuller backup has moved down to the older generation. Opened alone under the main name,
    // it still gives its values.
    fs::copy_file(dir.path() / "preferences.backup.1.db", copy.path() / "preferences.db");
    EXPECT_EQ(OpenStore(copy.path())->GetString("fill.0"), std::string(60, 'a')) << "the earlier generation";
}

// Writes a level and its week in one batch and is killed before the batch ends.
TEST(SqlitePreferenceStoreTest, ABatchCommitsAllItsWritesOrNoneEvenWhenKilled) {
    ScratchDir dir;
    {
        auto store = OpenStore(dir.path());
        // Declared after the store, so it is destroyed first and its writes are committed while
        // the store is open.
        PreferenceStore::Batch batch(*store);
        store->SetInt("currentLevel", 3);
        {
            PreferenceStore::Batch inner(*store);  // nests without committing
            store->SetInt("currentWeek", 1);
        }
        store->Flush();  // waits for the batch
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own store. The block above has closed the parent's, because an
        // SQLite connection must not be carried across a fork.
        auto store = OpenStore(dir.path());
        PreferenceStore::Batch batch(*store);
        store->SetInt("currentLevel", 6);
        store->SetInt("currentWeek", 2);
        // No destructor runs after this, so the batch never commits.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    auto store = OpenStore(dir.path());
    // Both values are the old ones. A level of 6 with week 1 would be the half-finished state that
    // a batch exists to prevent.
    EXPECT_EQ(store->GetInt("currentLevel"), 3);
    EXPECT_EQ(store->GetInt("currentWeek"), 1);
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST(SqlitePreferenceStoreTest, TheWriteAheadLogStaysBoundedBetweenFlushes) {
    ScratchDir dir;
    auto store = OpenStore(dir.path());
    // About 190 days of play in one sitting, with no pause to flush.
    for (int i = 0; i < 20000; ++i) store->SetString("key." + std::to_string(i % 50), std::string(100, 'a' + i % 26));
    // The bound is 6 MiB. SQLite logs whole pages, so 20000 separate writes would come to about 80
    // MB with 4096-byte pages if the log were never folded back into the database.
    EXPECT_LT(fs::file_size(dir.path() / "preferences.db-wal"), 6u << 20);
    store.reset();
    // The last write is i = 19999: 19999 % 50 is 49 and 19999 % 26 is 5, so key.49 ends as a
    // hundred times 'f'.
    EXPECT_EQ(OpenStore(dir.path())->GetString("key.49"), std::string(100, 'a' + 19999 % 26));
}

// A store that cannot be written plays on from what can still be read.
struct Unwritable {
    const char* name;
    void (*apply)(const fs::path& dir);
    // Folder permissions do not hold root back, so such a case can be tested only as another user.
    bool needsNonRoot;
};

const Unwritable kUnwritables[] = {
    {"ReadOnlyFolder", [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
     true},
    {"FolderAtTheFile",
     [](const fs::path& dir) {
         // Two of the cases remove the database itself, so the progress has to come from the
         // backup.
         fs::remove(dir / "preferences.db");
         fs::create_directory(dir / "preferences.db");
     },
     false},
    {"FifoAtTheFile",
     [](const fs::path& dir) {
         fs::remove(dir / "preferences.db");
         // Opening a FIFO can wait for a partner at its other end, so this case also shows that
         // the store does not hang at start.
         ASSERT_EQ(mkfifo((dir / "preferences.db").c_str(), 0600), 0);
     },
     false},
    {"DeviceFullAtTheLog", [](const fs::path& dir) { fs::create_symlink("/dev/full", dir / "preferences.db-wal"); },
     false},
};

class SqlitePreferenceStoreUnwritableTest : public ::testing::TestWithParam<Unwritable> {};

TEST_P(SqlitePreferenceStoreUnwritableTest, PlaysOnFromTheReadableProgressAndSaysSo) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ScratchDir dir;
    {
        auto store = OpenStore(dir.path());
        store->SetInt("currentLevel", 41);
        // Writes the backup that the cases without a database depend on.
        store->Flush();
    }
    GetParam().apply(dir.path());

    LogCapture log;
    auto store = OpenStore(dir.path());
    EXPECT_EQ(store->GetInt("currentLevel"), 41) << log.All();
    // The way for a caller to learn that this session's changes will be lost.
    EXPECT_FALSE(store->IsSaving());
    EXPECT_TRUE(log.Has(LogLevel::Error, "will not be saved")) << log.All();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "playing on from")) << log.All();
    store->SetInt("currentLevel", 42);  // the session goes on in memory
    // Has to do no harm when nothing can be saved: the new value is still there afterwards.
    store->Flush();
    EXPECT_EQ(store->GetInt("currentLevel"), 42);
    // Gives the rights back after the read-only case, so that the scratch folder can be emptied
    // and removed.
    fs::permissions(dir.path(), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePreferenceStoreUnwritableTest, ::testing::ValuesIn(kUnwritables),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
