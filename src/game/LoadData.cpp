#include "game/LoadData.h"
#include "game/SaveKeys.h"

#include <algorithm>
#include <cstdlib>

#include "game/MainData.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }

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

// A stored index outside 0..max is damage, not progress: clamp it where it
// enters, so nothing downstream counts past the edge of int.
int LoadIndex(const std::string& key, int max) {
    const int stored = LoadData::LoadStat(key, 0, 0);
    const int index = std::clamp(stored, 0, max);
    if (index != stored)
        Log::Error("The saved " + key + " " + std::to_string(stored) + " is out of range; reading it as " +
                   std::to_string(index));
    return index;
}
}  // namespace

void LoadData::Initialize() {
    MainData* data = &MainData::Get();
    data->currentLevel = LoadIndex(SaveKeys::currentLevel, MainData::kMaxLevel);
    data->currentWeek = LoadIndex(SaveKeys::currentWeek, MainData::kMaxLevel / 3);
    data->currentMotherMood = LoadStat(SaveKeys::motherMood, data->currentMotherMood, MainData::kStatStart);
    data->currentBabyHealth = LoadStat(SaveKeys::babyHealth, data->currentBabyHealth, MainData::kStatStart);
    data->currentMorality = LoadStat(SaveKeys::morality, data->currentMorality, MainData::kStatStart);
    data->babyName = LoadStat(SaveKeys::babyName, data->babyName, "");
    data->babyGender = LoadStat(SaveKeys::babyGender, data->babyGender, -1);
}

int LoadData::LoadStat(const std::string& key, int, int defaultValue) {
    return Store().HasKey(key) ? Store().GetInt(key, defaultValue) : defaultValue;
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

bool LoadData::LoadBoolStat(const std::string& key, bool, bool defaultValue) {
    return Store().HasKey(key) ? Store().GetInt(key, 0) == 1 : defaultValue;
}
