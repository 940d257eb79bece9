#pragma once

#include <string>
#include <unordered_map>

// A typed cache over the preference store. Each map caches the keys read or
// written through it and is never invalidated: a value written to the store
// directly is not seen by a later cached read of an already cached key. The
// maps are independent; a bool is stored as the int 1 or 0.
class CacheUtil {
public:
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Get(const std::string& key, const char* defaultValue) { return Get(key, std::string(defaultValue)); }
    static int Get(const std::string& key, int defaultValue);
    static float Get(const std::string& key, float defaultValue);
    static bool Get(const std::string& key, bool defaultValue);

    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    static void Set(const std::string& key, int value);
    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, bool value);

    // Uncached bool access.
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);

private:
    struct Maps {
        std::unordered_map<std::string, std::string> stringDictionary;
        std::unordered_map<std::string, int> intDictionary;
        std::unordered_map<std::string, float> floatDictionary;
        std::unordered_map<std::string, bool> boolDictionary;
    };
    // The maps of the current engine; a new engine starts with empty maps.
    static Maps& maps();
};
