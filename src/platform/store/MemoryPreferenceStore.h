#pragma once

#include <string>
#include <unordered_map>
#include <variant>

#include "platform/store/PreferenceStore.h"

// A preference store that lives only as long as the object: the unit tests'
// store, and the in-memory copy the SQLite store reads from.
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    PreferenceType TypeOf(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Nothing to make durable.
    void Flush() override {}

    std::size_t Count() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const;

    std::unordered_map<std::string, Value> values_;
};
