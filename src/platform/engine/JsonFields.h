#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonNumbers.h"

// Optional fields of an authored JSON object: a missing key leaves out as it
// is; a value of the wrong type (or an integer past int) is an error naming
// the key, never an exception.
template <class T>
bool ReadJsonField(const nlohmann::json& document, const char* key, T& out, std::string& error) {
    if (!document.contains(key)) return true;
    const nlohmann::json& value = document[key];
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) fits = value.is_boolean();
    else if constexpr (std::is_same_v<T, int>) fits = FitsInt(value);
    else fits = value.is_string();
    if constexpr (std::is_same_v<T, int>)
        if (value.is_number_integer() && !fits) return (error = std::string(key) + ": integer out of range", false);
    if (!fits) return (error = std::string(key) + ": wrong type", false);
    out = value.get<T>();
    return true;
}

inline bool ReadJsonStrings(const nlohmann::json& document, const char* key, std::vector<std::string>& out,
                            std::string& error) {
    if (!document.contains(key)) return true;
    const nlohmann::json& list = document[key];
    if (!list.is_array()) return (error = std::string(key) + ": expected a list of strings", false);
    out.clear();
    for (const nlohmann::json& entry : list) {
        if (!entry.is_string()) return (error = std::string(key) + ": expected a list of strings", false);
        out.push_back(entry.get<std::string>());
    }
    return true;
}
