#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <fstream>

#include "game/MainData.h"
#include "ui/UIManager.h"
#include "support/SavedGame.h"

namespace {

// Every start once hung, crashed or wrapped on these saved values; now each
// is logged and the game starts on a sane value.
struct HostileSave {
    const char* name;
    SavedGame::Saved saved;
    const char* field;  // of "print state"
    double shown;
    const char* logged;
};

void PrintTo(const HostileSave& save, std::ostream* out) { *out << save.name; }

const HostileSave kHostileSaves[] = {
    {"MoneyInfinite", {{"money", std::string("inf")}}, "money", MainData::kMoneyLimit, "is out of range"},
    {"MoneyPastADouble", {{"money", std::string("1e400")}}, "money", MainData::kMoneyLimit, "is out of range"},
    {"MoneyNegativeInfinite", {{"money", std::string("-inf")}}, "money", -MainData::kMoneyLimit, "is out of range"},
    {"MoneyNaN", {{"money", std::string("nan")}}, "money", 0, "is not a number"},
    {"MoneyNotANumber", {{"money", std::string("lots")}}, "money", 0, "is not a number"},
    {"MoneyWrapped", {{"money", std::string("-2147483598")}}, "money", -2147483598.0, nullptr},
    {"LevelAtTheEdgeOfInt", {{"currentLevel", INT_MAX}}, "currentLevel", MainData::kMaxLevel, "currentLevel 2147483647"},
    {"WeekAtTheEdgeOfInt", {{"currentWeek", INT_MAX}}, "currentWeek", MainData::kMaxLevel / 3, "currentWeek 2147483647"},
    {"NegativeLevel", {{"currentLevel", INT_MIN}}, "currentLevel", 0, "is out of range"},
    // Day 5 is not the first of its week, so it plays the stats saved with the day.
    {"AStatPastItsBar", {{"currentLevel", 4}, {"levelWeekMotherMood", INT_MAX}}, "motherMood", MainData::kStatMax,
     "levelWeekMotherMood 2147483647"},
    {"ANegativeStat", {{"currentLevel", 4}, {"levelWeekBabyHealth", INT_MIN}}, "babyHealth", MainData::kStatMin,
     "is out of range"},
};

class HostileSaveTest : public ::testing::TestWithParam<HostileSave> {};

TEST_P(HostileSaveTest, TheGameStartsOnASaneValue) {
    SavedGame game(GetParam().saved);
    nlohmann::json state = game.State();
    EXPECT_EQ(state["activeScene"], "Main1") << game.Log();
    EXPECT_EQ(state[GetParam().field].get<double>(), GetParam().shown) << game.Log();
    if (GetParam().logged) {
        EXPECT_TRUE(game.Logged(GetParam().logged)) << game.Log();
    }
    // The money label shows it in short notation.
    std::string error;
    EXPECT_TRUE(game.Run("print text CoinsValue", error)) << error;
    EXPECT_NE(game.output.str(), "\n");
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, ::testing::ValuesIn(kHostileSaves),
                         [](const auto& test) { return std::string(test.param.name); });

// The week bar's count of answered days indexes its markers: a negative
// saved count once read before the first marker when the player answered. A
// count past the markers lights them all and stays.
struct SavedMarkerCount {
    int saved;
    int afterAnAnswer;
};

class WeekMarkerCountTest : public ::testing::TestWithParam<SavedMarkerCount> {};

TEST_P(WeekMarkerCountTest, AnsweringNeverReadsOutsideTheBar) {
    SavedGame game({{"currentLevel", 4}, {"progressCounter", GetParam().saved}});
    std::string error;
    ASSERT_TRUE(game.Run("wait 4", error) && game.Run("tap Option1Button", error)) << error << game.Log();
    EXPECT_EQ(UIManager::Get().progressCount(), GetParam().afterAnAnswer);
    EXPECT_EQ(game.Logged("The saved progressCounter"), GetParam().saved < 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(Saves, WeekMarkerCountTest,
                         ::testing::Values(SavedMarkerCount{INT_MIN, 1}, SavedMarkerCount{-1, 1}, SavedMarkerCount{4, 4},
                                           SavedMarkerCount{INT_MAX, INT_MAX}),
                         [](const auto& test) { return "Saved" + std::to_string(test.index); });

// A FIFO at an event log once blocked every start; an endless device there
// filled the memory.
TEST(LoadDataTest, TheGameStartsWhenTheEventLogsAreNotFiles) {
    SavedGame game({{"currentLevel", 4}}, [](const std::filesystem::path& dir) {
        ASSERT_EQ(mkfifo((dir / "attribution.jsonl").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", dir / "analytics.jsonl");
    });
    EXPECT_EQ(game.State()["activeScene"], "Main1") << game.Log();
    EXPECT_EQ(game.State()["currentLevel"], 4);
    EXPECT_TRUE(game.Logged("Cannot read the attribution file")) << game.Log();
}

// A stat of INT_MAX stored behind the game's back, then a change at the edge:
// the sum is taken wide and clamped, never wrapped.
TEST(LoadDataTest, StatChangesAtTheEdgeOfIntClampInsteadOfWrapping) {
    SavedGame game({{"motherMood", INT_MAX}, {"babyHealth", INT_MIN}});
    MainData* data = MainData::Instance();
    data->SetMotherMood(INT_MAX);
    data->SetBabyHealth(INT_MIN);
    data->SetMorality(INT_MAX);
    EXPECT_EQ(data->currentMotherMood, MainData::kStatMax);
    EXPECT_EQ(data->currentBabyHealth, MainData::kStatMin);
    EXPECT_EQ(data->currentMorality, MainData::kStatMax);
}

// A reward times a multiplier past int once stored a negative money.
TEST(LoadDataTest, AHugeRewardNeverTurnsTheMoneyNegative) {
    SavedGame game({{"money", std::string("100")}});
    MainData* data = MainData::Instance();
    data->AddMoney(INT_MAX, 1e9f, false, true);
    EXPECT_GT(data->money, 100.0);
    EXPECT_LE(data->money, MainData::kMoneyLimit);
    data->AddMoney(INT_MAX, 1e9f, false, true);
    EXPECT_LE(data->money, MainData::kMoneyLimit);
    EXPECT_EQ(std::stod(game.app->engine().preferences().GetString("money")), data->money);
}

// Development jumps past the edge of int are refused at the script line.
TEST(LoadDataTest, DevJumpsOutsideTheStoryAreRefused) {
    SavedGame game({});
    for (const char* line : {"dev week 715827883", "dev day 4294967295", "dev day -1", "dev week 1e3"}) {
        std::string error;
        EXPECT_FALSE(game.Run(line, error)) << line;
        EXPECT_NE(error.find("dev:"), std::string::npos) << line << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(game.Run("dev week 333333", error)) << error;
    EXPECT_EQ(game.State()["currentLevel"], 999999);
}

}  // namespace
