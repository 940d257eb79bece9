/*
 * Keeps the interface texts and the global language index, and tells listeners when the language
 * changes. OnCreate registers the first database, loads the text file and settles the language;
 * the static getters then go through that instance and give empty or fallback text without one.
 * Loading and content checking share ReadTables, which collects errors and still returns what it
 * could read. The index lives both in per-engine globals and in the value cache, and changing it
 * is separate from announcing it.
 */
#include "localization/LocalizationDatabase.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "game/base/CacheUtil.h"
#include "platform/engine/LanguageTag.h"
#include "localization/LocalizationStaticText.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
using Json = nlohmann::json;

// LanguageLength is the highest index, 8, so the count is 9.
constexpr int kLanguageCount = LocalizationDatabase::LanguageLength + 1;
// Used in error messages; the order must follow the language indices.
constexpr const char* kLanguageNames[kLanguageCount] = {
    "English", "Japanese", "Russian", "Chinese simplified", "Chinese traditional",
    "French",  "German",   "Spanish", "Korean"};

// The statics of the database, reset with every engine.
struct Globals {
    LocalizationDatabase* instance = nullptr;
    // Selects the source for GlobalLanguageNum: the cache while false, globalLanguageNum once
    // true.
    bool isGlobalLanguageInited = false;
    int globalLanguageNum = 0;
    Event<> languageChanged;
};

Globals& G() {
    static EngineStatic<Globals> globals;
    return globals.Get();
}

std::size_t CountAt(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '@'));
}

// Reads one record {"name": ..., "locals": [nine strings]} and reports what is
// wrong with it; the record is kept as far as it could be read.
LocalizationData ReadRecord(const Json& record, const std::string& where, std::vector<std::string>& errors) {
    LocalizationData data;
    if (!record.is_object()) {
        errors.push_back(where + ": not an object");
        return data;
    }
    auto name = record.find("name");
    if (name == record.end() || !name->is_string() || name->get<std::string>().empty())
        errors.push_back(where + ": name: missing or not a string");
    else
        data.name = name->get<std::string>();
    std::string field = where + (data.name.empty() ? "" : " (" + data.name + ")") + ": locals";
    auto locals = record.find("locals");
    if (locals == record.end() || !locals->is_array()) {
        errors.push_back(field + ": missing or not a list");
        return data;
    }
    for (std::size_t i = 0; i < locals->size(); ++i) {
        const Json& text = (*locals)[i];
        // A value that is not a string is kept as an empty one, so the strings after it keep their
        // language index.
        data.locals.push_back(text.is_string() ? text.get<std::string>() : std::string());
        if (!text.is_string()) errors.push_back(field + "[" + std::to_string(i) + "]: not a string");
    }
    if (data.locals.size() != kLanguageCount) {
        errors.push_back(field + ": holds " + std::to_string(data.locals.size()) + " strings, needs " +
                         std::to_string(kLanguageCount));
    }
    // English sets the expected number of "@": if it holds one and German none, the German slot is
    // reported.
    std::size_t english = data.locals.empty() ? 0 : CountAt(data.locals[0]);
    // Stops at kLanguageCount because kLanguageNames has no name beyond it; surplus strings are
    // covered by the count error above.
    for (std::size_t i = 0; i < data.locals.size() && i < kLanguageCount; ++i) {
        std::string slot = field + "[" + std::to_string(i) + "] (" + kLanguageNames[i] + ")";
        if (data.locals[i].empty()) errors.push_back(slot + ": empty");
        if (CountAt(data.locals[i]) != english)
            errors.push_back(slot + ": holds " + std::to_string(CountAt(data.locals[i])) + " \"@\", English holds " +
                             std::to_string(english));
    }
    return data;
}

struct Tables {
    std::vector<LocalizationData> entries;
    std::vector<LocalizationData> extraEntries;
};

// Reads the text file; every problem goes to errors, prefixed with the file.
Tables ReadTables(const std::filesystem::path& assets, std::vector<std::string>& errors) {
    Tables tables;
    const std::string file = LocalizationDatabase::kFile;
    std::ifstream in(assets / file);
    if (!in) {
        errors.push_back(file + ": file not found");
        return tables;
    }
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return tables;
    }
    // Spans both lists, so an extra entry that reuses the name of a named one is reported as well.
    std::map<std::string, std::string> seen;  // name -> where
    auto readList = [&](const char* key, std::vector<LocalizationData>& out, bool required) {
        auto list = document.find(key);
        // Absence is accepted for an optional list, but one that is present with the wrong type is
        // still an error.
        if (list == document.end() && !required) return;
        if (list == document.end() || !list->is_array()) {
            errors.push_back(file + ": " + key + ": missing or not a list");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string where = file + ": " + key + "[" + std::to_string(i) + "]";
            LocalizationData data = ReadRecord((*list)[i], where, errors);
            // A failed emplace leaves the first holder in the map, so seen[data.name] gives the
            // position of the earlier record.
            if (!data.name.empty() && !seen.emplace(data.name, where).second)
                errors.push_back(where + ": name: " + data.name + " is already used by " + seen[data.name]);
            // Added even when faulty, so that a record's index in the table stays its index in the
            // file for the order check below.
            out.push_back(std::move(data));
        }
    };
    readList("entries", tables.entries, true);
    readList("extraEntries", tables.extraEntries, false);

    const auto& names = LocalizationDatabase::kEntryNames;
    // Checks position as well as presence. If VIBRATION were left out, entries[1] would report
    // "expected VIBRATION, found ON", the records after it would be off by one too, and the last
    // position would be missing.
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string where = file + ": entries[" + std::to_string(i) + "]: name";
        if (i >= tables.entries.size())
            errors.push_back(where + ": missing, expected " + std::string(names[i]));
        else if (tables.entries[i].name != names[i])
            errors.push_back(where + ": expected " + std::string(names[i]) + ", found " + tables.entries[i].name);
    }
    if (tables.entries.size() > names.size())
        errors.push_back(file + ": entries: holds " + std::to_string(tables.entries.size()) + " records, needs " +
                         std::to_string(names.size()) + "; new texts go into extraEntries");
    return tables;
}
}  // namespace

LocalizationDatabase* LocalizationDatabase::Instance() { return G().instance; }

void LocalizationDatabase::SetInstance(LocalizationDatabase* database) { G().instance = database; }

bool LocalizationDatabase::IsGlobalLanguageInited() { return G().isGlobalLanguageInited; }

// A value set before the database is ready is still seen, because SetGlobalLanguageNum writes the
// cache too.
int LocalizationDatabase::GlobalLanguageNum() {
    Globals& g = G();
    if (g.isGlobalLanguageInited) return g.globalLanguageNum;
    return CacheUtil::Get(kLanguageKey, 0);
}

// Does no range check and does not call OnLanguageChange; a caller that wants shown texts
// refreshed must do that afterwards, as NextLanguage and PrevLanguage do.
void LocalizationDatabase::SetGlobalLanguageNum(int value) {
    G().globalLanguageNum = value;
    CacheUtil::Set(kLanguageKey, value);
}

std::string LocalizationDatabase::Text(Entry entry) {
    LocalizationDatabase* database = Instance();
    return database ? database->Data(entry).GetString() : std::string();
}

// An empty string counts as missing, so a named entry whose record was not in the file also gives
// fallback.
std::string LocalizationDatabase::TextOr(std::string_view name, const std::string& fallback) {
    const LocalizationDatabase* database = Instance();
    const LocalizationData* data = database ? database->Find(name) : nullptr;
    std::string text = data ? data->GetString() : std::string();
    return text.empty() ? fallback : text;
}

// Uses the index passed in, not the current language; one out of range gives an empty string.
std::string LocalizationDatabase::Anna(int i) {
    LocalizationDatabase* database = Instance();
    return database ? database->Data(Entry::ANNA).GetString(i) : std::string();
}

// Wraps at the end: 8 + 1 = 9 is not below 9, so Korean is followed by English. The index is set
// before the announcement so that listeners read the new language.
void LocalizationDatabase::NextLanguage() {
    int next = GlobalLanguageNum() + 1;
    SetGlobalLanguageNum(next < kLanguageCount ? next : 0);
    OnLanguageChange();
}

void LocalizationDatabase::PrevLanguage() {
    // From English this is -1, which wraps to LanguageLength, 8.
    int previous = GlobalLanguageNum() - 1;
    SetGlobalLanguageNum(previous >= 0 ? previous : LanguageLength);
    OnLanguageChange();
}

Event<>& LocalizationDatabase::languageChanged() { return G().languageChanged; }

// Works without a static-text instance; the listeners are still run.
void LocalizationDatabase::OnLanguageChange() {
    languageChanged().Invoke();
    if (LocalizationStaticText* texts = LocalizationStaticText::Instance()) texts->ApplyLocalization();
}

int LocalizationDatabase::LanguageFromTag(std::string_view tag) { return LanguageIndexOfTag(tag); }

int LocalizationDatabase::GetDeviceLanguage() { return LanguageFromTag(Engine::Current().device().LanguageTag()); }

// Named entries are searched first, so they hide an extra entry of the same name. The pointer
// leads into this database's own tables and must not be kept beyond its life.
const LocalizationData* LocalizationDatabase::Find(std::string_view name) const {
    for (const auto& data : entries_)
        if (data.name == name) return &data;
    for (const auto& data : extraEntries_)
        if (data.name == name) return &data;
    return nullptr;
}

// Does the same reading as Load but keeps just the errors, and needs no database instance.
std::vector<std::string> LocalizationDatabase::CheckContent(const std::filesystem::path& assets) {
    std::vector<std::string> errors;
    ReadTables(assets, errors);
    return errors;
}

// Logs the errors and carries on with what was read. The fixed names are filled in first, so an
// entry without a record can still be found by name and simply has no strings.
void LocalizationDatabase::Load(const std::filesystem::path& assets) {
    std::vector<std::string> errors;
    Tables tables = ReadTables(assets, errors);
    for (const auto& error : errors) Log::Error(error);
    // By name, so a misplaced record still reaches its entry.
    for (std::size_t i = 0; i < kEntryCount; ++i) entries_[i].name = std::string(kEntryNames[i]);
    // A repeated name overwrites the earlier record in its slot. An unknown name moves to the
    // extra entries, and a record without a name is dropped.
    for (auto& data : tables.entries) {
        auto slot = std::find(kEntryNames.begin(), kEntryNames.end(), data.name);
        if (slot != kEntryNames.end())
            entries_[static_cast<std::size_t>(slot - kEntryNames.begin())] = std::move(data);
        else if (!data.name.empty())
            extraEntries_.push_back(std::move(data));
    }
    for (auto& data : tables.extraEntries) extraEntries_.push_back(std::move(data));
}

void LocalizationDatabase::OnCreate() {
    Engine& engine = Engine::Current();
    // A second database gives way before it loads anything or touches the language, leaving the
    // registered one in charge.
    if (LocalizationDatabase* registered = Instance(); registered && registered != this) {
        engine.Destroy(sceneObject());
        return;
    }
    SetInstance(this);
    Load(engine.contentDirectory());
    // A stored index wins; without one the device language is used and, through the setter,
    // stored. The flag is raised afterwards, when globalLanguageNum holds the chosen index.
    SetGlobalLanguageNum(CacheUtil::Get(kLanguageKey, GetDeviceLanguage()));
    G().isGlobalLanguageInited = true;
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    engine.DontDestroyOnLoad(sceneObject());
}

// The test keeps a rejected duplicate from unregistering the working database. The language index
// and its flag stay set, so GlobalLanguageNum still answers afterwards.
void LocalizationDatabase::OnDestroy() {
    if (Instance() == this) SetInstance(nullptr);
}
