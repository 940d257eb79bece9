/*
 * Keeps preferences in one hash map from key to a variant of int, float or string. The typed
 * getters share Read, and the setters replace value and type together, so a key has one type at a
 * time. Nothing is converted: after SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5.
 */
#include "platform/store/MemoryPreferenceStore.h"

// T must be exactly one of the variant's types, or std::get_if does not compile.
template <typename T>
T MemoryPreferenceStore::Read(const std::string& key, const T& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // A value written as another type reads as the reader's default.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

PreferenceType MemoryPreferenceStore::TypeOf(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return PreferenceType::None;
    if (std::holds_alternative<int>(found->second)) return PreferenceType::Int;
    if (std::holds_alternative<float>(found->second)) return PreferenceType::Float;
    // Only the string alternative is left here; a type added to Value needs its own test above.
    return PreferenceType::String;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Read<int>(key, defaultValue);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read<float>(key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read<std::string>(key, defaultValue);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) { values_.insert_or_assign(key, Value(value)); }

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    values_.insert_or_assign(key, Value(value));
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, Value(value));
}

// Erasing an absent key does nothing.
void MemoryPreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }
