#pragma once

#include <string>

// The sounds and effects that answer the player's taps and the game's
// outcomes, in one place so every window and the game flow give the same
// feedback. Each cue plays only what is loaded: a scene without the sound or
// effects managers stays silent and still.
class FeedbackCues {
public:
    static constexpr const char* kTap = "click";
    static constexpr const char* kStatUp = "stat_up";
    static constexpr const char* kStatDown = "stat_down";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kLevelComplete = "level_complete";
    static constexpr const char* kGameOver = "game_over";
    static constexpr const char* kPanelOpen = "panel_open";
    static constexpr const char* kPanelClose = "panel_close";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kToggle = "toggle";

    static void Tap();
    // A loss outweighs a gain: a choice that costs any bar sounds like a cost.
    static void StatChanges(int motherMood, int babyHealth, int morality);
    // A small gain from an answer: one coin.
    static void CoinGain(int amount);
    // A granted reward: the coin burst into the counter with its sounds.
    static void MoneyReward(int amount);
    // The result of a day: the celebration and its fanfare.
    static void DayResult();
    static void GameOver();
    static void PanelOpen();
    static void PanelClose();
    static void Success();
    // Between two story days the music moves on to a random track.
    static void NextDay();

private:
    static void Play(const std::string& sound);
};
