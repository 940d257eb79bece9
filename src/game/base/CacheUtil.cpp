/*
 * Puts a map per value type in front of the preference store. Get asks the store only for a key
 * its map does not hold yet, then answers from the map; Set writes the map and the store together.
 * The maps hang on the current engine, so an engine has to exist before any call.
 */
#include "game/base/CacheUtil.h"

#include "platform/engine/EngineStatic.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }
}  // namespace

CacheUtil::Maps& CacheUtil::maps() {
    static EngineStatic<Maps> maps;
    return maps.Get();
}

std::string CacheUtil::Get(const std::string& key, const std::string& defaultValue) {
    auto& map = maps().stringDictionary;
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, Store().GetString(key, defaultValue)).first;
    return it->second;
}

int CacheUtil::Get(const std::string& key, int defaultValue) {
    auto& map = maps().intDictionary;
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, Store().GetInt(key, defaultValue)).first;
    return it->second;
}

float CacheUtil::Get(const std::string& key, float defaultValue) {
    auto& map = maps().floatDictionary;
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, Store().GetFloat(key, defaultValue)).first;
    return it->second;
}

// The default is cached like a stored value: on a missing key, a first call with true makes a
// later call with false return true as well.
bool CacheUtil::Get(const std::string& key, bool defaultValue) {
    auto& map = maps().boolDictionary;
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, GetBool(key, defaultValue)).first;
    return it->second;
}

void CacheUtil::Set(const std::string& key, const std::string& value) {
    maps().stringDictionary[key] = value;
    Store().SetString(key, value);
}

void CacheUtil::Set(const std::string& key, int value) {
    maps().intDictionary[key] = value;
    Store().SetInt(key, value);
}

void CacheUtil::Set(const std::string& key, float value) {
    maps().floatDictionary[key] = value;
    Store().SetFloat(key, value);
}

void CacheUtil::Set(const std::string& key, bool value) {
    maps().boolDictionary[key] = value;
    SetBool(key, value);
}

// The key is looked up first because a stored 0 means false, while a missing key must give the
// default. Any other number reads as true.
bool CacheUtil::GetBool(const std::string& key, bool defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key, 0) != 0;
}

bool CacheUtil::GetBool(const std::string& key) { return Store().GetInt(key, 0) != 0; }

void CacheUtil::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
