/*
 * Reads saved values from the preference store and fills MainData with them at start. The readers
 * share one rule: a stored key wins, an absent one gives the default. MainData calls some of them
 * again later, for stat snapshots and money; Initialize leaves money out because
 * MainData::Initialize reads it itself.
 */
#include "game/LoadData.h"
#include "game/base/SaveKeys.h"

#include <algorithm>
#include <cstdlib>

#include "game/MainData.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }

// strtod takes the leading number and ignores the rest, so "12abc" gives 12; text with no number
// at its front gives 0 and a log line.
double ParseMoney(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        Log::Error("The saved money \"" + text.substr(0, 40) + "\" is not a number; reading it as 0");
        return 0;
    }
    // "inf", "nan" and "1e400" parse, but no amount of play reaches them.
    return MainData::SaneMoney(value, "The saved money");
}
}  // namespace

void LoadData::Initialize() {
    MainData* data = &MainData::Get();
    data->currentLevel = LoadInRange(SaveKeys::currentLevel, 0, 0, MainData::kMaxLevel);
    // SetLevel saves level / 3 as the week, so the top level 999999 goes with the top week 333333.
    data->currentWeek = LoadInRange(SaveKeys::currentWeek, 0, 0, MainData::kMaxLevel / 3);
    data->currentMotherMood = MainData::LoadStatValue(SaveKeys::motherMood);
    data->currentBabyHealth = MainData::LoadStatValue(SaveKeys::babyHealth);
    data->currentMorality = MainData::LoadStatValue(SaveKeys::morality);
    // The middle argument only picks the overload by its type; its value is not read.
    data->babyName = LoadStat(SaveKeys::babyName, data->babyName, "");
    data->babyGender = LoadStat(SaveKeys::babyGender, data->babyGender, -1);
}

int LoadData::LoadStat(const std::string& key, int, int defaultValue) {
    return Store().HasKey(key) ? Store().GetInt(key, defaultValue) : defaultValue;
}

int LoadData::LoadInRange(const std::string& key, int defaultValue, int min, int max) {
    const int stored = LoadStat(key, defaultValue, defaultValue);
    const int value = std::clamp(stored, min, max);
    if (value != stored)
        Log::Error("The saved " + key + " " + std::to_string(stored) + " is out of range; reading it as " +
                   std::to_string(value));
    return value;
}

std::string LoadData::LoadStat(const std::string& key, const std::string&, const std::string& defaultValue) {
    return Store().HasKey(key) ? Store().GetString(key, defaultValue) : defaultValue;
}

float LoadData::LoadStat(const std::string& key, float, float defaultValue) {
    return Store().HasKey(key) ? Store().GetFloat(key, defaultValue) : defaultValue;
}

double LoadData::LoadDoubleStat(const std::string& key, const std::string&, const std::string& defaultValue) {
    return ParseMoney(Store().HasKey(key) ? Store().GetString(key, defaultValue) : defaultValue);
}

// Bools are stored as whole numbers and only 1 is true: a stored 2 reads as false even when the
// default is true.
bool LoadData::LoadBoolStat(const std::string& key, bool, bool defaultValue) {
    return Store().HasKey(key) ? Store().GetInt(key, 0) == 1 : defaultValue;
}
