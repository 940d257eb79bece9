/*
 * Holds the running progress and mirrors it into the preference store and the HUD. Initialize asks
 * for LoadData, which restores level, week, stats and baby, before it reads the money. Money and
 * stat changes go through GameRules, are saved, and then reach the HUD if there is one. Separate
 * keys hold stat snapshots for a level and for a week, which the Load methods bring back.
 */
#include "game/MainData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ads/MyAdsSDK.h"
#include "game/base/CacheUtil.h"
#include "game/base/DLog.h"
#include "game/GameRules.h"
#include "game/LevelData.h"
#include "game/LoadData.h"
#include "game/StoryDatabase.h"
#include "game/base/SaveKeys.h"
#include "game/base/Utility.h"
#include "ui/UIManager.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }
}  // namespace

int MainData::Progression() { return MyAdsSDK::ABValues().progression; }

// This member hides the global Log inside the class, so error lines are written as ::Log::Error.
void MainData::Log(const std::string& text) const {
    if (isDebug) DLog::DPrintAutoColor(text, DLog::red);
}

std::string MainData::mainPersonName() const {
    // The story names its heroine; the scene's list only stands in for a story without one.
    const StoryDatabase* story = Engine::Current().Service<StoryDatabase>();
    const std::vector<std::string>& names =
        story && !story->mainPersonNames().empty() ? story->mainPersonNames() : mainPersonNames;
    // A language outside the list falls back to the first name, and an empty list gives an empty
    // text.
    int language = LevelData::LanguageIndex();
    if (language >= 0 && language < static_cast<int>(names.size())) return names[language];
    return names.empty() ? std::string() : names.front();
}

void MainData::PublishMoney() { CacheUtil::Set(SaveKeys::money, Utility::DoubleText(money)); }

void MainData::Initialize() {
    money = 0;
    LoadData::Instance();
    money = LoadData::LoadDoubleStat(SaveKeys::money, "", "100");
    PublishMoney();
}

// NaN has to be caught first: it fails both comparisons of the range test, and clamp would not
// bound it. Infinity needs no test of its own, since it clamps to 1e15 with its sign.
double MainData::SaneMoney(double amount, const std::string& what) {
    if (std::isnan(amount)) {
        ::Log::Error(what + " is not a number; reading it as 0");
        return 0;
    }
    if (amount >= -kMoneyLimit && amount <= kMoneyLimit) return amount;
    const double bounded = std::clamp(amount, -kMoneyLimit, kMoneyLimit);
    ::Log::Error(what + " " + Utility::DoubleText(amount) + " is out of range; it is kept at " +
               Utility::DoubleText(bounded));
    return bounded;
}

int MainData::LoadStatValue(const std::string& key) {
    return LoadData::LoadInRange(key, kStatStart, kStatMin, kStatMax);
}

void MainData::AddMoney(int value, float multi, bool isAnimNeed, bool isReward) {
    Log("AddMoney " + std::to_string(value) + ", mul " + Utility::DoubleText(multi) + ", _isAnimNeed " +
        (isAnimNeed ? "True" : "False") + ", _isReward " + (isReward ? "True" : "False") + ", AB:" +
        (Progression() == 0 ? "True" : "False"));
    // From here on value is the multiplied gain, so the sum and both HUD effects use the same
    // amount.
    value = GameRules::MultipliedGain(value, multi);
    // The sum starts from the stored text rather than the field, and it is made in double, so
    // adding a large gain cannot overflow an int.
    money = SaneMoney(LoadData::LoadDoubleStat(SaveKeys::money, "", "0") + value, "The money");
    PublishMoney();
    Store().SetString(SaveKeys::money, Utility::DoubleText(money));
    if (isAnimNeed && Progression() == 0)
        if (UIManager* hud = UIManager::Find()) hud->ChangeMoneyAnim(value, false);
    // In every progression a change floats into the counter, where the player looks for it.
    if (isAnimNeed && value != 0 && UIManager::HasInstance()) UIManager::Get().FloatMoneyChange(value);
}

std::string MainData::WithBabyName(const std::string& text) const {
    return Utility::ReplaceAll(text, "[Baby name]", babyName);
}

void MainData::SetLevel(int level) {
    // A kill between the two writes must not leave the level in another week.
    PreferenceStore::Batch batch(Store());
    currentLevel = level;
    // Whole division puts three levels in a week: 6, 7 and 8 all give week 2.
    currentWeek = level / 3;
    Store().SetInt(SaveKeys::currentLevel, currentLevel);
    Store().SetInt(SaveKeys::currentWeek, currentWeek);
}

// stat refers to one of the fields, so field and store both hold the new value before the caller
// updates the HUD. The key must be the one read at start, or the change is gone after a restart.
void MainData::ApplyStat(int& stat, int delta, const char* key, const char* name) {
    Log(std::string(name) + " " + std::to_string(stat) + "+" + std::to_string(delta));
    stat = GameRules::StatAfter(stat, delta);
    Store().SetInt(key, stat);
}

void MainData::SetMotherMood(int delta) {
    ApplyStat(currentMotherMood, delta, "motherMood", "SetMotherMood");
    if (UIManager* hud = UIManager::Find()) hud->UpdateMotherMood(delta, false);
}

void MainData::SetBabyHealth(int delta) {
    ApplyStat(currentBabyHealth, delta, "babyHealth", "SetBabyHealth");
    if (UIManager* hud = UIManager::Find()) hud->UpdateBabyHealth(delta, false);
}

void MainData::SetMorality(int delta) {
    ApplyStat(currentMorality, delta, "morality", "SetMorality");
    if (UIManager* hud = UIManager::Find()) hud->UpdateMorality(delta, false);
}

namespace {
// Passes whole values with true, where the setters pass a change with false. Without a HUD it does
// nothing, and the fields keep what the caller put there.
void ShowStatsReset(const MainData& data) {
    UIManager* hud = UIManager::Find();
    if (!hud) return;
    hud->UpdateMotherMood(data.currentMotherMood, true);
    hud->UpdateBabyHealth(data.currentBabyHealth, true);
    hud->UpdateMorality(data.currentMorality, true);
}
}  // namespace

void MainData::ResetStats() {
    Log("ResetStats");
    // The level and week snapshots stay as they are; only the live stats and their keys go back to
    // the start value.
    currentMotherMood = currentBabyHealth = currentMorality = kStatStart;
    Store().SetInt(SaveKeys::motherMood, kStatStart);
    Store().SetInt(SaveKeys::babyHealth, kStatStart);
    Store().SetInt(SaveKeys::morality, kStatStart);
    ShowStatsReset(*this);
}

// Written under keys of its own, so the live stats can move on and LoadLevelStats can still return
// to this point.
void MainData::SaveLevelStats() {
    Log("SaveLevelStats");
    Store().SetInt(SaveKeys::levelWeekMotherMood, currentMotherMood);
    Store().SetInt(SaveKeys::levelWeekBabyHealth, currentBabyHealth);
    Store().SetInt(SaveKeys::levelWeekMorality, currentMorality);
}

void MainData::LoadLevelStats() {
    Log("LoadLevelStats");
    // A snapshot that was never saved reads as kStatStart, and one out of range is clamped.
    currentMotherMood = LoadStatValue(SaveKeys::levelWeekMotherMood);
    currentBabyHealth = LoadStatValue(SaveKeys::levelWeekBabyHealth);
    currentMorality = LoadStatValue(SaveKeys::levelWeekMorality);
    ShowStatsReset(*this);
}

void MainData::SaveWeekStats() {
    Log("SaveWeekStats");
    Store().SetInt(SaveKeys::beginWeekMotherMood, currentMotherMood);
    Store().SetInt(SaveKeys::beginWeekBabyHealth, currentBabyHealth);
    Store().SetInt(SaveKeys::beginWeekMorality, currentMorality);
}

void MainData::LoadWeekStats() {
    Log("LoadWeekStats");
    currentMotherMood = LoadStatValue(SaveKeys::beginWeekMotherMood);
    currentBabyHealth = LoadStatValue(SaveKeys::beginWeekBabyHealth);
    currentMorality = LoadStatValue(SaveKeys::beginWeekMorality);
    // The week snapshot holds no money, so this publishes the amount the player has now.
    PublishMoney();
    ShowStatsReset(*this);
}

void MainData::SaveData() { Store().Flush(); }

void MainData::OnPause(bool paused) {
    if (paused) SaveData();
}

AnalyticsParameters MainData::GetStandartParameters() {
    MainData* data = Instance();
    // Indexes count from 0 and the parameters from 1: level index 7 in week index 2 goes out as
    // week 3, level 8.
    return StandardParameters(data->currentWeek + 1, data->currentLevel + 1, Progression());
}
