#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/GameRules.h"
#include "game/base/Manager.h"
#include "services/AnalyticsParameters.h"

// The player's progress: money, level, week, the three stats and the baby.
// Every change is written to the preference store at once and shown on the HUD.
class MainData : public Manager<MainData, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(MainData)
public:
    static constexpr int kStatMin = GameRules::kStatMin;
    static constexpr int kStatMax = GameRules::kStatMax;
    static constexpr int kStatStart = GameRules::kStatStart;
    // Money is kept within this bound either way: every whole amount up to it
    // is exact in a double, and the short notation shows it.
    static constexpr double kMoneyLimit = 1e15;
    // The largest level index taken from the store or a script: far past the
    // story, and small enough that level + 1 and week * 3 never overflow.
    static constexpr int kMaxLevel = 999999;
    // The amount within the bound (NaN reads as 0); logs what it changed.
    static double SaneMoney(double amount, const std::string& what);
    // A saved stat, 100 when absent, clamped to kStatMin..kStatMax.
    static int LoadStatValue(const std::string& key);

    bool isDebug = false;
    double money = 0;
    int currentLevel = 0;
    int currentWeek = 0;
    int currentMotherMood = kStatStart;
    int currentBabyHealth = kStatStart;
    int currentMorality = kStatStart;
    std::vector<std::string> mainPersonNames;  // the scene's names of the heroine, for a story that names none
    std::string babyName;
    int babyGender = -1;

    void Initialize();
    // The heroine's display name in the current language.
    std::string mainPersonName() const;

    void AddMoney(int value, float multi, bool isAnimNeed, bool isReward);
    // The story text with "[Baby name]" replaced by the baby's name.
    std::string WithBabyName(const std::string& text) const;
    // Moves to a level; the week follows (level / 3) and both are saved.
    void SetLevel(int level);
    void SetMotherMood(int delta);
    void SetBabyHealth(int delta);
    void SetMorality(int delta);
    void ResetStats();
    void SaveLevelStats();
    void LoadLevelStats();
    void SaveWeekStats();
    void LoadWeekStats();
    void SaveData();
    void TestAddMoney() { AddMoney(100, 1, true, false); }

    static AnalyticsParameters GetStandartParameters();
    template <class... Maps>
    static AnalyticsParameters Combine(const Maps&... maps) { return ::Combine({&maps...}); }

    // The A/B value `progression` that selects the column of stat changes.
    static int Progression();

protected:
    void OnPause(bool paused) override;
    void OnQuit() override { SaveData(); }

private:
    void Log(const std::string& text) const;
    void PublishMoney();
    void ApplyStat(int& stat, int delta, const char* key, const char* name);
};
