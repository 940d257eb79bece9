#include "platform/store/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace fs = std::filesystem;

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }
void SqliteCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

namespace {

using Database = std::unique_ptr<sqlite3, SqliteCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

// The type column; these numbers are on disk and never change.
constexpr int kIntType = 1;
constexpr int kFloatType = 2;
constexpr int kStringType = 3;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM preferences";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";

// The files SQLite may keep beside a database.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// SQLite moves the log into the database once it holds this many pages, as a
// passive checkpoint, and trims the file back: the log stays about 4 MB at
// most however long a session runs, and no write waits on a full sync.
constexpr const char* kWalSettings =
    "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=1000; PRAGMA journal_size_limit=4194304";

constexpr const char* kCountTables =
    "SELECT count(*), count(CASE WHEN name = 'preferences' THEN 1 END) FROM sqlite_master WHERE type = 'table'";

// Appends in steps: GCC 12 at -O3 warns falsely on "\"" + text + "\"".
void AppendQuoted(std::string& line, std::string_view text) {
    line += '"';
    line += text;
    line += '"';
}

std::string Quoted(const fs::path& path) {
    std::string quoted;
    AppendQuoted(quoted, path.native());
    return quoted;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }

// A locked, unwritable or full device, as opposed to a bad file: such a
// database is left where it is.
bool IsDeviceFailure(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int Prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

// Runs a statement that answers with one text row, such as a pragma.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    Statement statement;
    if (const int rc = Prepare(db, sql, statement); rc != SQLITE_OK) return rc;
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    answer = Text(statement.get(), 0);
    return SQLITE_OK;
}

// Empty when SQLite finds the whole file sound.
std::string IntegrityProblem(sqlite3* db, bool& damaged) {
    std::string answer;
    const int rc = QueryText(db, "PRAGMA integrity_check", answer);
    if (rc != SQLITE_OK) {
        damaged = !IsDeviceFailure(rc);
        return sqlite3_errmsg(db);
    }
    damaged = answer != "ok";
    return damaged ? "integrity check: " + answer : std::string();
}

Database OpenFile(const fs::path& path, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (db) sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

std::string ErrorText(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

// Reads every row into values; rows of an unknown type are counted, not loaded.
int LoadRows(sqlite3_stmt* select, MemoryPreferenceStore& values, int& skipped) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key = Text(select, 0);
        const int type = sqlite3_column_int(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        if (type == kIntType && storage == SQLITE_INTEGER) {
            values.SetInt(key, sqlite3_column_int(select, 2));
        } else if (type == kFloatType && storage == SQLITE_FLOAT) {
            values.SetFloat(key, static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == kFloatType && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            values.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
        } else if (type == kStringType && storage == SQLITE_TEXT) {
            values.SetString(key, Text(select, 2));
        } else {
            ++skipped;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every value of a preference database; false when it cannot be read.
bool ReadValues(sqlite3* db, MemoryPreferenceStore& values) {
    Statement select;
    int skipped = 0;
    if (Prepare(db, kSelectAll, select) != SQLITE_OK || LoadRows(select.get(), values, skipped) != SQLITE_OK) return false;
    if (skipped > 0) Log::Warning("preferences: ignored " + std::to_string(skipped) + " values of an unknown form");
    return true;
}

// Opens a database only to read it. Immutable ignores the files beside it,
// for a log that cannot be read (a device in its place).
bool ReadOnly(const fs::path& path, bool immutable, MemoryPreferenceStore& values) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    if (immutable) uri += "?immutable=1";
    int rc = SQLITE_OK;
    Database db = OpenFile(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc);
    return rc == SQLITE_OK && ReadValues(db.get(), values);
}

// The number of values a preference database holds, or -1 when it cannot be read.
long CountValues(const fs::path& path) {
    MemoryPreferenceStore values;
    return ReadOnly(path, true, values) ? static_cast<long>(values.Count()) : -1;
}

bool SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Makes renames and new files in the directory survive a power loss.
void SyncDirectory(const fs::path& directory) {
    if (!SyncPath(directory, O_RDONLY | O_DIRECTORY)) Log::Error("preferences: could not sync " + Quoted(directory));
}

void RemoveWithCompanions(const fs::path& database) {
    std::error_code ignored;
    fs::remove(database, ignored);
    for (const char* suffix : kCompanionSuffixes) fs::remove(WithSuffix(database, suffix), ignored);
}

bool ExistsWithCompanions(const fs::path& database) {
    std::error_code ignored;
    if (fs::exists(database, ignored)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(WithSuffix(database, suffix), ignored)) return true;
    }
    return false;
}

// A directory, FIFO or device where the database or a file beside it belongs
// would fail or block every read; such a path is left alone, never moved.
std::string NotARegularFile(const fs::path& database) {
    std::vector<fs::path> paths{database};
    for (const char* suffix : kCompanionSuffixes) paths.push_back(WithSuffix(database, suffix));
    for (const fs::path& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) return Quoted(path) + " is not a regular file";
    }
    return {};
}

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves a damaged database and the files beside it to
// "<stem>.corrupt-<UTC time>.db" so nothing is ever deleted. False when a
// file could not be moved: then nothing may be written in its place.
bool SetAside(const fs::path& database) {
    const std::string base = database.stem().string() + ".corrupt-" + UtcTimestamp();
    fs::path target = database.parent_path() / (base + ".db");
    for (int n = 2; ExistsWithCompanions(target); ++n) {
        target = database.parent_path() / (base + "-" + std::to_string(n) + ".db");
    }
    bool moved = true;
    auto move = [&](const fs::path& from, const fs::path& to) {
        std::error_code ec;
        if (!fs::exists(from, ec)) return;
        fs::rename(from, to, ec);
        if (ec) {
            Log::Error("preferences: could not move " + Quoted(from) + " aside: " + ec.message());
            moved = false;
        }
    };
    std::error_code ec;
    const bool hadDatabase = fs::exists(database, ec);
    move(database, target);
    for (const char* suffix : kCompanionSuffixes) move(WithSuffix(database, suffix), WithSuffix(target, suffix));
    if (moved && hadDatabase) Log::Warning("preferences: kept the damaged file as " + Quoted(target));
    return moved;
}

// Empty when the file is a sound preference database.
std::string BackupProblem(const fs::path& backup) {
    int rc = SQLITE_OK;
    Database db = OpenFile(backup, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return ErrorText(db.get(), rc);
    bool damaged = false;
    if (std::string problem = IntegrityProblem(db.get(), damaged); !problem.empty()) return problem;
    Statement select;
    if (Prepare(db.get(), kSelectAll, select) != SQLITE_OK) return sqlite3_errmsg(db.get());
    return {};
}

std::string ValuesText(long values) { return std::to_string(values) + (values == 1 ? " value" : " values"); }

// Writes a self-contained copy of source to target and syncs it.
std::string CopyDatabase(sqlite3* source, const fs::path& target) {
    int rc = SQLITE_OK;
    Database copy = OpenFile(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc != SQLITE_OK) return ErrorText(copy.get(), rc);
    if (sqlite3_exec(copy.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(copy.get());
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) return sqlite3_errmsg(copy.get());
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) return sqlite3_errstr(step);
    if (finish != SQLITE_OK) return sqlite3_errmsg(copy.get());
    // The copy inherits the write-ahead-log flag of its source; a rollback
    // journal file needs no -wal beside it and opens read-only.
    std::string mode;
    if (QueryText(copy.get(), "PRAGMA journal_mode=DELETE", mode) != SQLITE_OK) return sqlite3_errmsg(copy.get());
    if (mode != "delete") return "journal mode stayed " + mode;
    return {};
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) Log::Error("preferences: could not create " + Quoted(dataDir) + ": " + ec.message());
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(dataDir));
    store->OpenOrRecover();
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& dataDir)
    : databasePath_(dataDir / "preferences.db"),
      backupPath_(dataDir / "preferences.backup.db"),
      previousBackupPath_(dataDir / "preferences.backup.1.db") {}

void SqlitePreferenceStore::OpenOrRecover() {
    OpenResult result = OpenExisting();
    if (result.problem.empty()) return;
    if (!result.damaged) {
        Log::Error("preferences: cannot open " + Quoted(databasePath_) + " for writing (" + result.problem +
                   "); this session's progress will not be saved");
        ReadWhatCanBeRead();
        return;
    }
    Log::Error("preferences: " + Quoted(databasePath_) + " is unusable (" + result.problem + ")");
    if (!SetAside(databasePath_)) {
        Log::Error("preferences: this session's progress will not be saved");
        ReadWhatCanBeRead();
        return;
    }
    if (RestoreBackup()) {
        result = Connect();
        if (result.problem.empty()) {
            Log::Warning("preferences: restored the backup of an earlier flush");
            return;
        }
        Log::Error("preferences: the restored backup is unreadable (" + result.problem + ")");
        if (!SetAside(databasePath_)) return;
    }
    result = Connect();
    if (result.problem.empty()) {
        Log::Warning("preferences: no usable backup; starting with empty preferences");
        return;
    }
    Log::Error("preferences: cannot create " + Quoted(databasePath_) + " (" + result.problem +
               "); this session's progress will not be saved");
}

void SqlitePreferenceStore::ReadWhatCanBeRead() {
    const bool plain = NotARegularFile(databasePath_).empty();
    struct Source {
        const fs::path& path;
        bool immutable;
        const char* what;
    };
    const Source sources[] = {{databasePath_, !plain, "the saved progress"},
                              {backupPath_, true, "the backup"},
                              {previousBackupPath_, true, "the previous backup"}};
    for (const Source& source : sources) {
        MemoryPreferenceStore values;
        if (!ReadOnly(source.path, source.immutable, values)) continue;
        mirror_ = std::move(values);
        Log::Warning(std::string("preferences: playing on from ") + source.what + " in " + Quoted(source.path) +
                     " without saving");
        return;
    }
    Log::Error("preferences: no saved progress can be read; starting with empty preferences");
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenExisting() {
    // Once a backup exists the database has been written, so an empty or
    // missing database means its contents were lost (or a restore was cut off).
    std::error_code ec;
    if (fs::exists(backupPath_, ec) || fs::exists(previousBackupPath_, ec)) {
        if (!fs::exists(databasePath_, ec)) return {"the file is missing although a backup exists", true};
        if (fs::file_size(databasePath_, ec) == 0 && !ec) return {"the file is empty although a backup exists", true};
    }
    return Connect();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Connect() {
    if (std::string problem = NotARegularFile(databasePath_); !problem.empty()) return {problem, false};
    int rc = SQLITE_OK;
    Database db = OpenFile(databasePath_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc != SQLITE_OK) return {ErrorText(db.get(), rc), !IsDeviceFailure(rc)};
    // Other failures mean a bad file: not a database, or a preferences table
    // of another shape.
    auto failure = [&db](int code) { return OpenResult{sqlite3_errmsg(db.get()), !IsDeviceFailure(code)}; };

    bool damaged = false;
    if (std::string problem = IntegrityProblem(db.get(), damaged); !problem.empty()) return {problem, damaged};
    std::string mode;
    if (rc = QueryText(db.get(), "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) return failure(rc);
    if (mode != "wal") Log::Warning("preferences: no write-ahead log (journal mode " + mode + ")");
    // Commits go to the log without a sync, which a killed process cannot undo.
    if (rc = sqlite3_exec(db.get(), kWalSettings, nullptr, nullptr, nullptr); rc != SQLITE_OK) return failure(rc);
    // Another program's database is not an empty save: creating our table in
    // it would let the next flush replace the backup that holds the progress.
    Statement count;
    if (rc = Prepare(db.get(), kCountTables, count); rc != SQLITE_OK) return failure(rc);
    if (rc = sqlite3_step(count.get()); rc != SQLITE_ROW) return failure(rc);
    const bool foreign = sqlite3_column_int(count.get(), 0) > 0 && sqlite3_column_int(count.get(), 1) == 0;
    count.reset();
    if (foreign) return {"a database without a preferences table, not a preference store", true};
    if (rc = sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) return failure(rc);

    Statement select, upsert, remove, removeAll;
    for (auto [sql, statement] : {std::pair{kSelectAll, &select}, std::pair{kUpsert, &upsert},
                                  std::pair{kDelete, &remove}, std::pair{kDeleteAll, &removeAll}}) {
        if (rc = Prepare(db.get(), sql, *statement); rc != SQLITE_OK) return failure(rc);
    }
    MemoryPreferenceStore values;
    int skipped = 0;
    if (rc = LoadRows(select.get(), values, skipped); rc != SQLITE_OK) return failure(rc);
    if (skipped > 0) Log::Warning("preferences: ignored " + std::to_string(skipped) + " values of an unknown form");

    mirror_ = std::move(values);
    db_ = std::move(db);
    upsert_ = std::move(upsert);
    delete_ = std::move(remove);
    deleteAll_ = std::move(removeAll);
    return {};
}

bool SqlitePreferenceStore::RestoreBackup() {
    for (const fs::path& backup : {backupPath_, previousBackupPath_}) {
        if (RestoreFrom(backup)) {
            Log::Warning("preferences: restored " + Quoted(backup));
            return true;
        }
    }
    return false;
}

bool SqlitePreferenceStore::RestoreFrom(const fs::path& backup) {
    std::error_code ec;
    if (!fs::exists(backup, ec)) return false;
    if (std::string problem = BackupProblem(backup); !problem.empty()) {
        Log::Error("preferences: the backup " + Quoted(backup) + " is unusable too (" + problem + ")");
        SetAside(backup);
        return false;
    }
    // Copy, sync, then rename, so the database is never a half-written copy.
    const fs::path temp = WithSuffix(databasePath_, ".tmp");
    fs::copy_file(backup, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec && !SyncPath(temp, O_RDONLY)) ec = std::make_error_code(std::errc::io_error);
    if (!ec) fs::rename(temp, databasePath_, ec);
    if (ec) {
        Log::Error("preferences: could not restore the backup " + Quoted(backup) + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectory(databasePath_.parent_path());
    return true;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return mirror_.HasKey(key); }

PreferenceType SqlitePreferenceStore::TypeOf(const std::string& key) const { return mirror_.TypeOf(key); }

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return mirror_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return mirror_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return mirror_.GetString(key, defaultValue);
}

// Each write updates the in-memory copy first, so a failed SQLite write costs
// only persistence and the session goes on.
void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    mirror_.SetInt(key, value);
    if (!upsert_) return;
    sqlite3_bind_int(upsert_.get(), 3, value);
    Store(key, kIntType);
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    mirror_.SetFloat(key, value);
    if (!upsert_) return;
    sqlite3_bind_double(upsert_.get(), 3, value);
    Store(key, kFloatType);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    mirror_.SetString(key, value);
    if (!upsert_) return;
    sqlite3_bind_text64(upsert_.get(), 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    Store(key, kStringType);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    mirror_.DeleteKey(key);
    if (!delete_) return;
    sqlite3_bind_text64(delete_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    Run(delete_.get(), "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    mirror_.DeleteAll();
    if (!deleteAll_) return;
    Run(deleteAll_.get(), "delete every value", {});
}

void SqlitePreferenceStore::Store(const std::string& key, int type) {
    sqlite3_bind_text64(upsert_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(upsert_.get(), 2, type);
    Run(upsert_.get(), "write", key);
}

void SqlitePreferenceStore::Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    // Outside a transaction each statement commits before sqlite3_step returns.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        std::string line = "preferences: could not " + std::string(action);
        if (!key.empty()) {
            line += ' ';
            AppendQuoted(line, key);
        }
        Log::Error(line + ": " + sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqlitePreferenceStore::BeginBatch() {
    if (batchDepth_++ > 0 || !db_) return;
    const int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    batchOpen_ = rc == SQLITE_OK;
    if (!batchOpen_) Log::Error(std::string("preferences: could not begin a batch: ") + sqlite3_errmsg(db_.get()));
}

void SqlitePreferenceStore::EndBatch() {
    if (--batchDepth_ > 0) return;
    if (batchOpen_) {
        batchOpen_ = false;
        if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Log::Error(std::string("preferences: could not commit a batch: ") + sqlite3_errmsg(db_.get()));
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (flushDue_) {
        flushDue_ = false;
        Flush();
    }
}

void SqlitePreferenceStore::Flush() {
    if (!db_) return;
    // A checkpoint cannot move a batch that is not committed yet.
    if (batchDepth_ > 0) {
        flushDue_ = true;
        return;
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Error(std::string("preferences: checkpoint failed: ") + sqlite3_errmsg(db_.get()));
    SyncDatabaseFile();
    WriteBackup();
}

// The sync of synchronous=FULL, through SQLite's own file handle: a second
// descriptor on the database would drop SQLite's POSIX locks when closed.
void SqlitePreferenceStore::SyncDatabaseFile() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xSync(file, SQLITE_SYNC_FULL) != SQLITE_OK) {
        Log::Error("preferences: could not sync " + Quoted(databasePath_));
    }
}

// Written beside the target and renamed over it, so a backup is always whole;
// the backup it replaces becomes the previous generation.
void SqlitePreferenceStore::WriteBackup() {
    const fs::path temp = WithSuffix(backupPath_, ".tmp");
    RemoveWithCompanions(temp);  // left by a flush that was cut off
    std::string problem = CopyDatabase(db_.get(), temp);
    if (problem.empty()) {
        KeepPreviousBackup();
        std::error_code ec;
        fs::rename(temp, backupPath_, ec);
        if (ec) problem = ec.message();
    }
    if (!problem.empty()) {
        Log::Error("preferences: could not write the backup " + Quoted(backupPath_) + ": " + problem);
        RemoveWithCompanions(temp);
        return;
    }
    SyncDirectory(backupPath_.parent_path());
}

void SqlitePreferenceStore::KeepPreviousBackup() {
    std::error_code ec;
    if (!fs::exists(backupPath_, ec)) return;
    const long before = CountValues(backupPath_);
    const long now = static_cast<long>(mirror_.Count());
    if (before > now)
        Log::Warning("preferences: the backup held " + ValuesText(before) + ", the store now holds " + ValuesText(now) +
                     "; the earlier backup is kept as " + Quoted(previousBackupPath_));
    fs::rename(backupPath_, previousBackupPath_, ec);
    if (ec) Log::Error("preferences: could not keep the previous backup: " + ec.message());
}
