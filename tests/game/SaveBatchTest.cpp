/*
 * Checks that the writes which move the player into a new week reach the preference store inside
 * one batch. An in-memory store logs the key of each int write and marks where the outermost batch
 * opens and closes; the backends hand that store to the game and keep the log. The test plays a
 * week's last day, takes the reward and searches the log from that tap on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DesktopBackends.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "ui/PlayFixture.h"

namespace {

// Records which writes land inside a batch: "[" and "]" mark the outermost one.
class RecordingStore : public MemoryPreferenceStore {
public:
    explicit RecordingStore(std::vector<std::string>& events) : events_(events) {}
    void SetInt(const std::string& key, int value) override {
        events_.push_back(key);
        MemoryPreferenceStore::SetInt(key, value);
    }

protected:
    // Nested batches only move the depth, so a batch opened inside another leaves no mark and its
    // writes count as part of the outer one.
    void BeginBatch() override {
        if (depth_++ == 0) events_.push_back("[");
    }
    void EndBatch() override {
        if (--depth_ == 0) events_.push_back("]");
    }

private:
    std::vector<std::string>& events_;
    int depth_ = 0;
};

class RecordingBackends : public DesktopBackends {
public:
    std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path&) override {
        return std::make_unique<RecordingStore>(events);
    }
    std::vector<std::string> events;
};

// The first write of keys.front() after a "[" decides: the keys from that "[" to its "]" must
// include the whole list, in no set order. The list must not be empty.
bool InOneBatch(const std::vector<std::string>& events, std::size_t from, const std::vector<std::string>& keys) {
    std::size_t open = std::string::npos;
    for (std::size_t i = from; i < events.size(); ++i) {
        if (events[i] == "[") open = i;
        if (events[i] != keys.front() || open == std::string::npos) continue;
        std::vector<std::string> inside;
        for (std::size_t j = open; j < events.size() && events[j] != "]"; ++j) inside.push_back(events[j]);
        for (const std::string& key : keys)
            if (std::find(inside.begin(), inside.end(), key) == inside.end()) return false;
        return true;
    }
    return false;
}

// A kill between the level and the week once started a new week without its
// fresh stats; the move to the next day now commits as one batch.
TEST(SaveBatchTest, TheNextDayItsWeekAndTheWeeksFreshStatsCommitTogether) {
    // Declared before the fixture, which takes its address, so the log outlives the store that
    // refers to it.
    RecordingBackends backends;
    PlayFixture play({{"currentLevel", 2}}, TestEngine::AssetsDirectory(), {}, &backends);
    play.PlayDay(1);
    ASSERT_TRUE(play.FlagSet("WeekRewardPanel"));
    const std::size_t before = backends.events.size();
    play.Run("tap RewardButton");
    ASSERT_EQ(play.State()["currentLevel"], 3);
    EXPECT_TRUE(InOneBatch(backends.events, before, {"currentLevel", "currentWeek", "motherMood", "babyHealth", "morality"}))
        << ::testing::PrintToString(std::vector<std::string>(backends.events.begin() + before, backends.events.end()));
}

}  // namespace
