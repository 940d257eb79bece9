#include <gtest/gtest.h>

#include "platform/desktop/DesktopNotificationCenter.h"
#include "services/MyNotifications.h"
#include "services/NotificationData.h"
#include "support/OnlineGame.h"
#include "support/ScratchDir.h"

namespace {
using Json = nlohmann::json;

std::vector<std::string> FireTimes(const Json& reminders) {
    std::vector<std::string> times;
    // To the minute: the player leaves a few seconds after the start.
    for (const Json& reminder : reminders) times.push_back(reminder["fireTime"].get<std::string>().substr(0, 16));
    return times;
}

// Leaving the game at a given hour, with the authored reminders and the default intervals.
TEST(NotificationsTest, LeavingSchedulesOnlyTheRemindersThatFallInTheDay) {
    struct Case {
        const char* leave;
        std::vector<std::string> fireTimes;
    };
    const Case cases[] = {
        // checkYourMom 13:30, checkYourChild 11:30, childGrowing 17:30; the next day's 09:30 is too early.
        {"2026-01-01T09:30", {"2026-01-01 13:30", "2026-01-01 11:30", "2026-01-01 17:30"}},
        // 00:30, 22:30 and 04:30 are skipped; the next day's 20:30 is kept.
        {"2026-01-01T20:30", {"2026-01-02 20:30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        ScratchDir data;
        {
            OnlineGame game(data.path(), {{}, {}, c.leave, {}});
            game.Wait(3.0);
            EXPECT_TRUE(game.State()["reminders"].empty());
            game.Run("app pause");
            EXPECT_EQ(FireTimes(game.State()["reminders"]), c.fireTimes);
            EXPECT_EQ(game.prefs().GetInt(MyNotifications::kFlagKey), 1);
            // A second trip to the background in the same run schedules nothing more.
            game.Run("app resume");
            game.Wait(1.0);
            game.Run("app pause");
            EXPECT_EQ(FireTimes(game.State()["reminders"]), c.fireTimes);
            EXPECT_EQ(game.Count("Set notifications timer"), 1);
            game.Run("app quit");
        }
        // What `tendrell --reminders` lists.
        EXPECT_EQ(DesktopNotificationCenter::ReadRecord(data.path() / DesktopNotificationCenter::kFileName).size(),
                  c.fireTimes.size());
        // The next launch cancels them as soon as the game scene is up.
        OnlineGame next(data.path(), {{}, {}, c.leave, {}});
        next.Wait(0.5);
        EXPECT_TRUE(next.State()["reminders"].empty());
        EXPECT_EQ(next.prefs().GetInt(MyNotifications::kFlagKey), 0);
        EXPECT_TRUE(DesktopNotificationCenter::ReadRecord(data.path() / DesktopNotificationCenter::kFileName).empty());
    }
}

TEST(NotificationsTest, RemindersSpeakThePlayersLanguage) {
    ScratchDir data;
    OnlineGame game(data.path(), {{}, {}, "2026-01-01T09:30", {}});
    game.Wait(1.0);
    game.Run("lang next");  // English -> Japanese
    game.Run("app pause");
    std::vector<std::string> errors;
    auto authored = NotificationData::Load(TestEngine::AssetsDirectory(), errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_FALSE(game.State()["reminders"].empty());
    EXPECT_EQ(game.State()["reminders"][0]["title"], authored[0].title[1]);
}

TEST(NotificationsTest, EveryAuthoredReminderHasNineTextsAndAnIconOfTheGame) {
    std::vector<std::string> errors;
    auto reminders = NotificationData::Load(TestEngine::AssetsDirectory(), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(reminders.size(), 4u);
    for (const NotificationData& reminder : reminders) {
        SCOPED_TRACE(reminder.title[0]);
        for (const std::string& icon : {reminder.largeIconId, reminder.smallIconId})
            EXPECT_TRUE(std::filesystem::exists(TestEngine::AssetsDirectory() / "sprites/icons" / (icon + ".png")));
        // Each language has its own text, not an English copy (French and Spanish may share a few words).
        for (std::size_t language = 1; language < NotificationData::kLanguages; ++language)
            EXPECT_NE(reminder.title[language], reminder.title[0]) << language;
    }
}

TEST(NotificationsTest, MalformedReminderRecordsAreReportedAndLeftOut) {
    ScratchDir assets;
    assets.Write(NotificationData::kFile, R"({"reminders": [
        {"type": 1, "largeIconId": "heart", "smallIconId": "heart", "title": ["a","b","c","d","e","f","g","h","i"],
         "description": ["a","b","c","d","e","f","g","h","i"]},
        {"type": 7, "largeIconId": "heart", "smallIconId": "heart", "title": ["only one"], "description": 3},
        "not a record"]})");
    std::vector<std::string> errors;
    auto reminders = NotificationData::Load(assets.path(), errors);
    EXPECT_EQ(reminders.size(), 1u);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("reminders[1]: title"), std::string::npos);
    EXPECT_NE(errors[2].find("reminders[1]: type"), std::string::npos);
    EXPECT_NE(errors[3].find("reminders[2]: expected an object"), std::string::npos);
}
}  // namespace
