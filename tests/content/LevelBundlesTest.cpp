#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "content/BundleFiles.h"
#include "content/BundleFixture.h"
#include "game/LevelManager.h"
#include "platform/engine/TemplateLibrary.h"
#include "support/LogCapture.h"
#include "support/ZipWriter.h"

namespace {
using Json = nlohmann::json;
constexpr const char* kBundle0 = "level_31-42";
const std::map<std::string, int> kAtLevel35 = {{"currentLevel", 34}, {"currentWeek", 11}};
// The day of level 35 as the bundle brings it, and as the game has it built in.
constexpr const char* kFromBundle = "Bundles/level_31-42/Level 35";
constexpr const char* kBuiltIn = "Levels/Level 35";

bool Has(const Json& list, const std::string& name) {
    for (const auto& item : list)
        if (item == name) return true;
    return false;
}

// A new player whose save is at level 35: the loading screen waits for bundle
// 0 from the host, and the day is played from the bundle's template.
TEST(LevelBundles, AFreshSaveAtLevel35PlaysItFromBundle0) {
    BundleFixture game;
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    Json state = game.State();
    EXPECT_EQ(state["levelIndex"], 34);
    EXPECT_EQ(state["levelTemplate"], kFromBundle);
    EXPECT_EQ(state["currentBundle"], kBundle0);
    EXPECT_TRUE(Has(state["loadedBundles"], kBundle0));
    EXPECT_EQ(LevelManager::Get().m_levelTemplateList[34], kFromBundle);
    EXPECT_EQ(BundleFixture::ReadFile(game.BundlePath(kBundle0)), game.files[kBundle0]);
    for (const char* line : {"Current level: 34", "count: 31, ignoreId 0", "File not exist at ", "Success",
                             "Saved Data to: "})
        EXPECT_TRUE(game.Logged(line)) << line;
    // The other seven are stored for later days; the needed one was not fetched twice.
    ASSERT_TRUE(game.Until([&] { return game.State()["bundlesAllLoaded"] == true; }));
    EXPECT_EQ(game.State()["storedBundles"].size(), 8u);
    EXPECT_EQ(game.requests.load(), 8);
    EXPECT_TRUE(game.StrayFiles().empty()) << game.StrayFiles().front();
}

TEST(LevelBundles, ACorruptedStoredBundleIsFetchedAgain) {
    BundleFixture game;
    std::string damaged = game.files[kBundle0];
    damaged[damaged.size() / 3] ^= 0x20;
    game.dir.Write(game.BundlePath(kBundle0).filename(), damaged);
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    EXPECT_TRUE(game.Logged("The stored bundle level_31-42 is not used (its SHA-256 does not match)"));
    EXPECT_EQ(game.State()["levelTemplate"], kFromBundle);
    EXPECT_EQ(BundleFixture::ReadFile(game.BundlePath(kBundle0)), game.files[kBundle0]);
}

// Whatever the host does wrong, nothing is stored, the built-in day is
// played, and the next start fetches the bundle again.
TEST(LevelBundles, HostFaultsStoreNothingAndTheNextStartFetchesAgain) {
    const std::pair<BundleFixture::Serve, const char*> faults[] = {
        {BundleFixture::Serve::Error, "Error while Downloading Data: HTTP 503"},
        {BundleFixture::Serve::Truncated, "Error while Downloading Data: "},
        {BundleFixture::Serve::WrongBytes, "is not the one this game ships"},
    };
    for (auto [fault, logged] : faults) {
        SCOPED_TRACE(logged);
        BundleFixture game;
        game.serve = fault;
        game.Start(kAtLevel35);
        ASSERT_TRUE(game.UntilPlaying());
        ASSERT_TRUE(game.Until([&] { return game.State()["bundlesAllLoaded"] == true; }));
        EXPECT_TRUE(game.Logged(logged));
        Json state = game.State();
        EXPECT_EQ(state["levelTemplate"], kBuiltIn);
        EXPECT_EQ(state["storedBundles"], Json::array());
        EXPECT_EQ(state["loadedBundles"], Json::array());
        EXPECT_TRUE(game.StrayFiles().empty()) << game.StrayFiles().front();

        game.Stop();
        game.serve = BundleFixture::Serve::Ok;
        game.Start(kAtLevel35);
        ASSERT_TRUE(game.UntilPlaying());
        EXPECT_EQ(game.State()["levelTemplate"], kFromBundle);
    }
}

// A host that stops halfway holds the loading screen a few seconds at most;
// the day starts from its built-in template and is not swapped under the
// player when the bundle arrives later.
TEST(LevelBundles, AStalledDownloadDoesNotHoldTheGameOrSwapTheDay) {
    BundleFixture game;
    game.serve = BundleFixture::Serve::HoldHalfway;
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    EXPECT_EQ(game.State()["levelTemplate"], kBuiltIn);
    EXPECT_EQ(game.State()["storedBundles"], Json::array());
    game.server.Release();
    ASSERT_TRUE(game.Until([&] { return Has(game.State()["loadedBundles"], kBundle0); }));
    ASSERT_TRUE(game.Until([&] { return LevelManager::Get().m_levelTemplateList[41].starts_with("Bundles/"); }));
    EXPECT_EQ(game.State()["levelTemplate"], kBuiltIn);
    EXPECT_EQ(LevelManager::Get().m_levelTemplateList[34], kFromBundle);
}

TEST(LevelBundles, WithEveryBundleStoredNothingIsRequested) {
    BundleFixture game;
    game.Start();
    ASSERT_TRUE(game.UntilPlaying());
    ASSERT_TRUE(game.Until([&] { return game.State()["bundlesAllLoaded"] == true; }));
    ASSERT_EQ(game.State()["storedBundles"].size(), 8u);
    game.Stop();
    game.requests = 0;
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    ASSERT_TRUE(game.Until([&] { return game.State()["bundlesAllLoaded"] == true; }));
    EXPECT_EQ(game.requests.load(), 0);
    EXPECT_EQ(game.State()["levelTemplate"], kFromBundle);
}

// Low memory keeps the bundle in use; the slots of the others go back to the
// built-in templates, and their templates leave the library.
TEST(LevelBundles, LowMemoryKeepsOnlyTheBundleInUse) {
    BundleFixture game;
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    ASSERT_TRUE(game.Until([&] { return game.State()["bundlesAllLoaded"] == true; }));
    game.Run("dev day 45");  // level 46, in the second bundle
    Json state = game.State();
    EXPECT_EQ(state["levelTemplate"], "Bundles/level_43-54/Level 46");
    EXPECT_EQ(state["loadedBundles"], Json::array({"level_31-42", "level_43-54"}));
    game.Run("app low-memory");
    state = game.State();
    EXPECT_EQ(state["bundlesLowMemory"], true);
    EXPECT_EQ(state["loadedBundles"], Json::array({"level_43-54"}));
    LevelManager& levels = LevelManager::Get();
    EXPECT_EQ(levels.m_levelTemplateList[34], kBuiltIn);
    EXPECT_EQ(levels.m_levelTemplateList[45], "Bundles/level_43-54/Level 46");
    EXPECT_FALSE(Engine::Current().templates().Exists("Bundles/level_31-42/Level 35"));
    // A released bundle loads again from its stored file when its day comes.
    game.Run("dev day 34");
    EXPECT_EQ(game.State()["levelTemplate"], kFromBundle);
}

// Hostile stored bundles that even carry the shipped digest are refused by
// the archive checks, deleted, and nothing lands outside the bundle folder.
TEST(LevelBundles, HostileStoredBundlesAreRefusedAndDeleted) {
    const std::string level = R"({"name":"Level 35","root":{"components":[{"type":"Level"}]}})";
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> cases[] = {
        {"names that climb out", {{"../../evil.txt", "x"}, {"Assets/_Prefabs/Levels/Level 35.prefab", level}}},
        {"an absolute name", {{"/tmp/evil.txt", "x"}}},
        {"a bomb", {{"Assets/_Prefabs/Levels/Level 35.prefab", std::string(40u << 20, ' ')}}},
    };
    for (const auto& [what, entries] : cases) {
        SCOPED_TRACE(what);
        BundleFixture game;
        std::filesystem::path hostile = game.dir.path() / "hostile.zip";
        ASSERT_TRUE(WriteZip(hostile, entries));
        std::string bytes = BundleFixture::ReadFile(hostile);
        std::filesystem::remove(hostile);
        game.ShipDigestOf(kBundle0, bytes);
        game.files[kBundle0] = bytes;
        game.dir.Write(game.BundlePath(kBundle0).filename(), bytes);
        game.Start(kAtLevel35);
        ASSERT_TRUE(game.UntilPlaying());
        EXPECT_TRUE(game.Logged("The stored bundle level_31-42 is not used"));
        Json state = game.State();
        EXPECT_EQ(state["levelTemplate"], kBuiltIn);
        EXPECT_FALSE(Has(state["loadedBundles"], kBundle0));
        for (const auto& stray : game.StrayFiles()) EXPECT_EQ(stray, "shipped-digests.json");
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
    }
}

TEST(LevelBundles, AFolderInTheBundlesPlaceIsRemovedAndTheBundleFetched) {
    BundleFixture game;
    game.dir.Write(game.BundlePath(kBundle0).filename() / "inside.txt", "not a bundle");
    game.Start(kAtLevel35);
    ASSERT_TRUE(game.UntilPlaying());
    EXPECT_TRUE(game.Logged("(not a regular file)"));
    EXPECT_TRUE(std::filesystem::is_regular_file(game.BundlePath(kBundle0)));
    EXPECT_EQ(game.State()["levelTemplate"], kFromBundle);
}

// A full disk: the write fails, the two warnings are logged, and neither the
// bundle nor a half-written file is left.
TEST(LevelBundles, AFullDiskLeavesNoFile) {
    ScratchDir dir;
    LogCapture log;
    std::filesystem::path file = dir.path() / "store" / "bundle";
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = BundleFiles::SaveAsset(std::string(64 * 1024, 'b'), file);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Failed To Save Data to: " + BundleFiles::Shown(file)));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Error: "));
    EXPECT_TRUE(BundleFiles::SaveAsset("small", file));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Saved Data to: " + BundleFiles::Shown(file)));
}
}  // namespace
