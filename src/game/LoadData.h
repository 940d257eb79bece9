#pragma once

#include <string>

#include "game/base/Manager.h"

// Restores the saved progress into MainData at start.
class LoadData : public Manager<LoadData, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(LoadData)
public:
    void Initialize();

    static int LoadStat(const std::string& key, int current, int defaultValue);
    // A stored whole number outside min..max is damage, not progress: it is
    // clamped where it enters, with a log line, so nothing downstream indexes
    // or counts past its edge.
    static int LoadInRange(const std::string& key, int defaultValue, int min, int max);
    static std::string LoadStat(const std::string& key, const std::string& current, const std::string& defaultValue);
    static float LoadStat(const std::string& key, float current, float defaultValue);
    static double LoadDoubleStat(const std::string& key, const std::string& current, const std::string& defaultValue);
    static bool LoadBoolStat(const std::string& key, bool current, bool defaultValue);
};
