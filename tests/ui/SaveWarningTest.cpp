#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/SavedGame.h"

namespace {

void FolderAtTheStore(const std::filesystem::path& dir) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir / (std::string("preferences.db") + suffix));
    std::filesystem::create_directory(dir / "preferences.db");
}

// The game used to start on day 1 when its save could not be opened for
// writing; now it plays the progress it can read and says it is not saving.
TEST(SaveWarningTest, AnUnwritableSavePlaysOnFromItsProgressAndTellsThePlayer) {
    SavedGame game({{"currentLevel", 4}, {"currentWeek", 1}, {"money", std::string("350")}}, FolderAtTheStore);
    nlohmann::json state = game.State();
    EXPECT_EQ(state["currentLevel"], 4) << game.Log();
    EXPECT_EQ(state["currentWeek"], 1);
    EXPECT_EQ(state["money"], 350.0);
    EXPECT_TRUE(game.Logged("will not be saved")) << game.Log();
    std::string error;
    EXPECT_TRUE(game.Run("expect active SaveWarning", error)) << error;
    EXPECT_TRUE(game.Run("expect text SaveWarningText Progress cannot be saved", error)) << error;
    EXPECT_TRUE(game.Run("lang next", error)) << error;
    game.runner->StepFrames(1);
    EXPECT_TRUE(game.Run("expect text SaveWarningText 進行状況を保存できません", error)) << error;
}

TEST(SaveWarningTest, AWritableSaveShowsNoWarning) {
    SavedGame game({{"currentLevel", 4}});
    std::string error;
    EXPECT_FALSE(game.Run("expect active SaveWarning", error));
    EXPECT_NE(error.find("no object \"SaveWarning\""), std::string::npos) << error;
}

}  // namespace
