// Who speaks is in the day's scene: a result's speaker who was not in the
// talk comes in when the player picks the answer they speak.
#include <string>

#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/StoryCast.h"
#include "platform/engine/SceneObject.h"
#include "ui/PlayFixture.h"

namespace {
const SceneObject* FigureOfTheDay(const std::string& speaker) {
    const Level* level = LevelManager::Get().currentLevel;
    return level ? StoryCast::Figure(*level, speaker) : nullptr;
}
}  // namespace

TEST(StoryCast, FigureNamesAreTheEnglishNamesWithoutSpacesAndDots) {
    const std::pair<const char*, const char*> names[] = {
        {"Henry", "Henry"}, {"Dr. Rose", "DrRose"}, {"", "Anna"}, {" . ", "Anna"}};
    for (const auto& [speaker, figure] : names) EXPECT_EQ(StoryCast::FigureName(speaker), figure) << speaker;
}

// The first day: Henry is asleep during the talk; waking him with breakfast
// brings him in for his line, the other answer is Anna's own and leaves him out.
struct EntranceCase {
    const char* name;
    const char* answer;
    bool henryShown;
};

class FirstDayEntrance : public ::testing::TestWithParam<EntranceCase> {};

TEST_P(FirstDayEntrance, TheResultsSpeakerComesInForIt) {
    PlayFixture play;
    play.Wait(PlayFixture::kQuestionDelay);
    const SceneObject* henry = FigureOfTheDay("Henry");
    ASSERT_NE(henry, nullptr);
    EXPECT_FALSE(henry->activeSelf()) << "asleep during the talk";
    play.Run(std::string("tap ") + GetParam().answer);
    ASSERT_EQ(FigureOfTheDay("Henry"), henry);
    EXPECT_EQ(henry->activeSelf(), GetParam().henryShown);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstDayEntrance,
                         ::testing::Values(EntranceCase{"WakeHimWithBreakfast", "Option1Button", true},
                                           EntranceCase{"TheChampagne", "Option2Button", false}),
                         [](const auto& test) { return std::string(test.param.name); });
