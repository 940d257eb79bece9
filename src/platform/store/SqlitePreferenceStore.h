#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

// Closes the SQLite handles that std::unique_ptr owns.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};

// The game's preference store: one SQLite table in <dataDir>/preferences.db.
// Every write is committed to the write-ahead log before it returns (or at the
// end of its batch), so a killed process loses no finished write. Flush()
// moves the log into the database file, syncs it to disk and refreshes
// <dataDir>/preferences.backup.db, keeping the generation before it as
// preferences.backup.1.db; Open() restores them when the database turns out to
// be damaged or not ours. Reads come from an in-memory copy loaded at open
// and never touch SQLite.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // Never returns null, so the game always starts: a damaged database is
    // moved aside and replaced by the backup or an empty one, and when no
    // database can be opened at all the values of the session stay in memory.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir);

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

    void Flush() override;
    bool IsSaving() const override { return db_ != nullptr; }

protected:
    void BeginBatch() override;
    void EndBatch() override;

private:
    using Database = std::unique_ptr<sqlite3, SqliteCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

    // Why the database did not open; an empty problem means it did.
    struct OpenResult {
        std::string problem;
        bool damaged = false;  // the file itself is bad, as opposed to locked or unwritable
    };

    explicit SqlitePreferenceStore(const std::filesystem::path& dataDir);

    void OpenOrRecover();
    // Keeps the session playing from whatever progress can still be read
    // when the database cannot be written: itself, its log-less file, or the backup.
    void ReadWhatCanBeRead();
    OpenResult OpenExisting();
    OpenResult Connect();
    bool RestoreBackup();
    bool RestoreFrom(const std::filesystem::path& backup);
    void KeepPreviousBackup();
    void WriteBackup();
    void SyncDatabaseFile();
    void Store(const std::string& key, int type);
    void Run(sqlite3_stmt* statement, std::string_view action, std::string_view key);

    std::filesystem::path databasePath_;
    std::filesystem::path backupPath_;
    std::filesystem::path previousBackupPath_;  // the generation before the last flush
    int batchDepth_ = 0;
    bool batchOpen_ = false;   // BEGIN succeeded
    bool flushDue_ = false;    // asked for inside a batch
    MemoryPreferenceStore mirror_;
    Database db_;
    // After db_, so they are finalized before it closes.
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};
