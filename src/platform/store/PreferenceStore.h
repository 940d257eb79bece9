#pragma once

#include <string>

enum class PreferenceType { None, Int, Float, String };

// The persistent key-value store of ints, floats and strings that holds all
// progress. A value is readable by the type it was written with; reading it
// as another type gives the reader's default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual PreferenceType TypeOf(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

    // Each set is committed before it returns.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write durable against power loss.
    virtual void Flush() = 0;

    // False when writes reach only this session's memory (the file could not
    // be opened for writing): the player is told that progress is not saved.
    virtual bool IsSaving() const { return true; }

    // Writes that belong together, such as a new level and its week: they
    // commit at the end of the outermost batch, all or none of them, even
    // when the process is killed in between. Scopes nest.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
        ~Batch() { store_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

protected:
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};
