/*
 * Maps game outcomes to sound names and visual effects. The sounds go through Play, which does
 * nothing until an AudioManager is bound, and the effects are looked up on each call and skipped
 * when absent, so callers need no checks of their own.
 */
#include "ui/FeedbackCues.h"

#include "ui/UIManager.h"

#include "ui/audio/AudioManager.h"
#include "ui/effects/EffectsManager.h"
#include "ui/effects/LevelCompleteExplosion.h"

void FeedbackCues::Play(const std::string& sound) {
    // The sound manager asserts when asked for before its scene: ask only once it is bound.
    if (AudioManager::HasInstance()) AudioManager::Instance()->Play(sound);
}

void FeedbackCues::Tap() { Play(kTap); }

void FeedbackCues::StatChanges(int motherMood, int babyHealth, int morality) {
    // One sound at most: +5 mood with -1 morality plays only the loss, and three zeros play
    // nothing.
    bool loss = motherMood < 0 || babyHealth < 0 || morality < 0;
    bool gain = motherMood > 0 || babyHealth > 0 || morality > 0;
    if (loss)
        Play(kStatDown);
    else if (gain)
        Play(kStatUp);
}

void FeedbackCues::CoinGain(int amount) {
    if (amount > 0) Play(kCoin);
}

void FeedbackCues::MoneyReward(int amount) {
    // Zero or less is no reward, so neither sounds nor coins appear.
    if (amount <= 0) return;
    Play(kCoins);
    Play(kReward);
    if (UIManager::HasInstance()) UIManager::Get().KeepCoinsOnTop();
    if (EffectsManager* effects = EffectsManager::Find()) effects->SpawnMoneyEffect3D(amount);
}

void FeedbackCues::DayResult() {
    Play(kLevelComplete);
    if (LevelCompleteExplosion* explosion = LevelCompleteExplosion::Find()) explosion->PlayEffect();
}

void FeedbackCues::GameOver() { Play(kGameOver); }
void FeedbackCues::PanelOpen() { Play(kPanelOpen); }
void FeedbackCues::PanelClose() { Play(kPanelClose); }
void FeedbackCues::Success() { Play(kSuccess); }

void FeedbackCues::NextDay() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->NextTrack();
}
