/*
 * Binds label paths from a JSON file to entries of the text table and writes the resolved strings
 * into the labels. OnCreate reads the bindings once through ReadBindings; ApplyLocalization then
 * looks up labels and texts afresh on each call, so it can be repeated after a language change.
 * CheckContent uses the same reader for validating content without a running component, and adds
 * the checks that need the text table. The registered instance is held in engine-static storage
 * and is shared by all code that calls Instance().
 */
#include "localization/LocalizationStaticText.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "localization/LabelIndex.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"

namespace {
using Json = nlohmann::json;

struct Globals {
    LocalizationStaticText* instance = nullptr;
};

Globals& G() {
    static EngineStatic<Globals> globals;
    return globals.Get();
}

// "Panel/Widget" or deeper: at least two parts, none empty.
bool IsLabelPath(const std::string& path) {
    // The search for '/' must come first: an empty path has none and returns here, before front()
    // and back(), which need at least one character.
    if (path.find('/') == std::string::npos || path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string::npos;
}

// The entries written into their labels by code: a binding would overwrite them.
bool IsFilledByCode(const std::string& entry) {
    static const std::set<std::string, std::less<>> kFilled = {
        "WEEKCOMPLETE", "ITSABOY", "ITSAGIRL", "SPECIALGIFT", "UNLOCKSPECIALSCENE", "FLIRT", "MORETIMEWITHHENRY",
        "CATCHUPWITHJIM", "FINDOUTWHATHAPPENED", "CONFRONTTHEM", "PACKAGUN", "KICKSHANAOUT", "CARCHASE",
        "HELPCONRADFINDJIM", "INVESTIGATEHANS", "LULLANOXSPECIAL", "CLASSIC", "BOHEMIAN", "MODERN", "CLASSICLEVEL",
        "BOHEMIANLEVEL", "MODERNLEVEL", "LIVINGROOM", "BEDROOM", "BATHROOM", "CARUPGRADE", "ANNA", "JAPANESE",
        "RUSSIAN", "FRENCH", "GERMAN", "SPANISH", "KOREAN"};
    return kFilled.contains(entry);
}

}  // namespace

// Reads {"bindings": [{"label": PATH, "entry": NAME} or {"labels": [PATH...], "entry": NAME}]}.
std::vector<LocalizationStaticText::Binding> LocalizationStaticText::ReadBindings(const std::filesystem::path& assets,
                                                                                  std::vector<std::string>& errors) {
    std::vector<LocalizationStaticText::Binding> bindings;
    const std::string file = LocalizationStaticText::kFile;
    std::ifstream in(assets / file);
    if (!in) {
        errors.push_back(file + ": file not found");
        return bindings;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. It
    // is not an object, so it falls into the same error as a missing list.
    Json document = Json::parse(in, nullptr, false);
    auto list = document.is_object() ? document.find("bindings") : document.end();
    // The comparison with end() has to precede list->is_array(), because the end iterator must not
    // be dereferenced.
    if (document.is_discarded() || !document.is_object() || list == document.end() || !list->is_array()) {
        errors.push_back(file + ": bindings: missing or not a list");
        return bindings;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& record = (*list)[i];
        std::string where = file + ": bindings[" + std::to_string(i) + "]";
        if (!record.is_object()) {
            errors.push_back(where + ": not an object");
            continue;
        }
        LocalizationStaticText::Binding binding;
        // A fault clears this flag instead of leaving the loop, so one pass reports all faults of
        // a record. The comma expressions below push the message and yield false. A record with a
        // bad label and no entry gives two errors and no binding.
        bool valid = true;
        auto label = record.find("label");
        if (label != record.end()) {
            if (label->is_string() && IsLabelPath(label->get<std::string>()))
                binding.staticText = label->get<std::string>();
            else
                valid = (errors.push_back(where + ": label: not a path Panel/Widget"), false);
        }
        auto labels = record.find("labels");
        if (labels != record.end()) {
            bool paths = labels->is_array() && std::all_of(labels->begin(), labels->end(), [](const Json& path) {
                             return path.is_string() && IsLabelPath(path.get<std::string>());
                         });
            if (paths)
                binding.staticTexts = labels->get<std::vector<std::string>>();
            else
                valid = (errors.push_back(where + ": labels: not a list of paths Panel/Widget"), false);
        }
        // Either key is enough, and both may be given. A key that is present but malformed has
        // already been reported above and is not called missing as well.
        if (label == record.end() && labels == record.end())
            valid = (errors.push_back(where + ": label: missing"), false);
        auto entry = record.find("entry");
        if (entry != record.end() && entry->is_string() && !entry->get<std::string>().empty())
            binding.localizationData = entry->get<std::string>();
        else
            valid = (errors.push_back(where + ": entry: missing or not a string"), false);
        // Faulty records are left out, so after an error a binding's position no longer equals its
        // index in the file: if record 0 fails, record 1 becomes bindings[0].
        if (valid) bindings.push_back(std::move(binding));
    }
    return bindings;
}

namespace {
// Joins the labels found for each path, in path order. A path that finds none adds nothing, so the
// result can be empty even when paths were given.
std::vector<TextLabel*> Resolve(const LabelIndex& index, const std::vector<std::string>& paths) {
    std::vector<TextLabel*> labels;
    for (const auto& path : paths) {
        auto found = index.Find(path);
        labels.insert(labels.end(), found.begin(), found.end());
    }
    return labels;
}
}  // namespace

LocalizationStaticText* LocalizationStaticText::Instance() { return G().instance; }

void LocalizationStaticText::SetInstance(LocalizationStaticText* instance) { G().instance = instance; }

void LocalizationStaticText::OnCreate() {
    std::vector<std::string> errors;
    // Errors are logged but don't stop the component: the valid bindings are still kept and
    // applied.
    staticData = ReadBindings(Engine::Current().contentDirectory(), errors);
    for (const auto& error : errors) Log::Error(error);
    if (!Instance()) SetInstance(this);
}

void LocalizationStaticText::OnDestroy() {
    // Only the registered component clears the registration; destroying another one must leave the
    // current instance in place.
    if (Instance() == this) SetInstance(nullptr);
}

void LocalizationStaticText::ApplyLocalization() {
    // One index serves all bindings of this call. It isn't kept for the next call, since labels
    // may come and go in between.
    LabelIndex index(Engine::Current());
    LocalizationDatabase* database = LocalizationDatabase::Instance();
    for (const Binding& binding : staticData) {
        std::vector<TextLabel*> single =
            binding.staticText.empty() ? std::vector<TextLabel*>{} : index.Find(binding.staticText);
        std::vector<TextLabel*> list = Resolve(index, binding.staticTexts);
        // Without a database each binding counts as having no text: it is logged below and its
        // labels keep what they show.
        const LocalizationData* data = database ? database->Find(binding.localizationData) : nullptr;
        bool noLabel = single.empty() && list.empty();
        // A label not created yet is normal while panels come and go; a
        // binding whose text is missing is an authoring fault.
        if (!data) {
            // front() has an element here: if some label was found but not through staticText, it
            // came from staticTexts, which therefore isn't empty.
            std::string text = noLabel ? "" : !single.empty() ? binding.staticText : binding.staticTexts.front();
            if (noLabel) Log::Error("No static text for text: " + text + ", data: ");
            Log::Error("No localization data for text: " + text + ", data: ");
        }
        if (noLabel || !data) continue;
        std::string value = data->GetString();
        // The list takes precedence once it has found at least one label. If its paths find none,
        // the labels of staticText get the value instead.
        for (TextLabel* label : list.empty() ? single : list) label->text = value;
    }
}

std::vector<std::string> LocalizationStaticText::CheckContent(const std::filesystem::path& assets) {
    std::vector<std::string> errors;
    auto bindings = ReadBindings(assets, errors);
    // The checks below name a record by its position in bindings, which matches the file only when
    // no record was dropped. Hence the early return.
    if (!errors.empty()) return errors;
    // Entry names are checked against the table's names, read leniently: the
    // table's own faults are its own check's business.
    std::set<std::string> names;
    std::ifstream in(assets / LocalizationDatabase::kFile);
    // An unreadable or malformed table leaves names empty, and then the entry of each binding is
    // reported as unknown.
    Json table = Json::parse(in, nullptr, false);
    for (const char* key : {"entries", "extraEntries"})
        if (table.is_object() && table.contains(key) && table[key].is_array())
            for (const Json& record : table[key])
                if (record.is_object() && record.contains("name") && record["name"].is_string())
                    names.insert(record["name"].get<std::string>());
    // Shared by all bindings and by both label fields, so a path repeated within one binding is
    // reported too. The error names the later use; the first one passes.
    std::set<std::string> labels;
    const std::string file = kFile;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& binding = bindings[i];
        std::string where = file + ": bindings[" + std::to_string(i) + "]";
        if (!names.contains(binding.localizationData))
            errors.push_back(where + ": entry: " + binding.localizationData + " is not in " +
                             LocalizationDatabase::kFile);
        if (IsFilledByCode(binding.localizationData))
            errors.push_back(where + ": entry: " + binding.localizationData +
                             " is written by the game itself and must not be bound");
        std::vector<std::string> paths = binding.staticTexts;
        if (!binding.staticText.empty()) paths.push_back(binding.staticText);
        for (const auto& path : paths)
            if (!labels.insert(path).second) errors.push_back(where + ": label: " + path + " is bound twice");
    }
    return errors;
}
