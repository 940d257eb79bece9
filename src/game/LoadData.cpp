#include "game/LoadData.h"
#include "game/base/SaveKeys.h"

#include <cstdlib>

#include "game/MainData.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }

double ParseMoney(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) Log::Error("The saved money \"" + text + "\" is not a number; reading it as 0");
    return value;
}
}  // namespace

void LoadData::Initialize() {
    MainData* data = MainData::Find();
    data->currentLevel = LoadStat(SaveKeys::currentLevel, data->currentLevel, 0);
    data->currentWeek = LoadStat(SaveKeys::currentWeek, data->currentWeek, 0);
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
