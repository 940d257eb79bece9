/*
 * Loads the localizers' text files, checks them, and holds the language choice shared by the
 * localizers that derive from this class. ReadFile yields a JSON object even on failure, ReadData
 * turns one record of it into a Data with its labels resolved through a LabelIndex, and
 * currentLanguage gives the number of the string to show. Reading is lenient and fills gaps with
 * empty values, while CheckFile walks the same structure strictly and returns the problems as
 * text. The device default lives in per-engine globals, the choice itself in the value cache.
 */
#include "localization/LanguageLocalizationBase.h"

#include <cstdint>
#include <fstream>
#include <set>

#include "game/base/CacheUtil.h"
#include "localization/LabelIndex.h"
#include "platform/engine/LanguageTag.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
using Json = nlohmann::json;

// Reset with every engine.
struct Globals {
    // Once true, later calls of currentLanguage keep working out the device default, even if the
    // settings key has been written by then.
    bool isHasLanguagePP = false;
    // Stays -1 until currentLanguage takes its device-language branch.
    int defaultLanguage = -1;
};

Globals& G() {
    static EngineStatic<Globals> globals;
    return globals.Get();
}

// A string member of an object; empty when absent or of another type.
std::string StringField(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A member of an object; null when the value is no object or has no such member.
const Json& Member(const Json& object, const char* key) {
    // Returned by reference, so it must outlive the call. It also lets Member calls be nested: a
    // missing level yields null, and a lookup in null yields null again.
    static const Json kNull;
    if (!object.is_object()) return kNull;
    auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}
}  // namespace

// The first subtag alone decides, so "pt-BR" gives Portuguese. An empty tag, or a language without
// a branch here, gives English.
LanguageLocalizationBase::LanguageEnum LanguageLocalizationBase::LanguageFromTag(std::string_view tag) {
    auto subtags = LanguageSubtags(tag);
    const std::string language = subtags.empty() ? "" : subtags[0];
    if (language == "ru") return LanguageEnum::Russian;
    if (language == "zh") return LanguageEnum::Chinese;
    if (language == "fr") return LanguageEnum::French;
    if (language == "de") return LanguageEnum::German;
    if (language == "es") return LanguageEnum::Spanish;
    if (language == "pt") return LanguageEnum::Portuguese;
    return LanguageEnum::English;
}

LanguageLocalizationBase::LanguageEnum LanguageLocalizationBase::currentLanguage() {
    Globals& g = G();
    Engine& engine = Engine::Current();
    if (g.isHasLanguagePP || !engine.preferences().HasKey(kSetInSettingsKey)) {
        g.isHasLanguagePP = true;
        g.defaultLanguage = static_cast<int>(LanguageFromTag(engine.device().LanguageTag()));
    }
    // The default is worked out before this read because it is the fallback for a missing stored
    // value; a stored value wins over it.
    return static_cast<LanguageEnum>(CacheUtil::Get(LanguageKey, g.defaultLanguage));
}

// Stores the enum's number, so reordering the enum would change the meaning of values already
// stored.
void LanguageLocalizationBase::SetCurrentLanguage(LanguageEnum language) {
    CacheUtil::Set(LanguageKey, static_cast<int>(language));
}

int LanguageLocalizationBase::defaultLanguage() { return G().defaultLanguage; }

Json LanguageLocalizationBase::ReadFile(const std::filesystem::path& assets, const std::string& file) {
    std::ifstream in(assets / file);
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw. That value
    // and the null of an unopened file both fail the is_object test below.
    Json document = in ? Json::parse(in, nullptr, false) : Json();
    if (document.is_object()) return document;
    Log::Error(file + (in ? ": not a JSON object" : ": file not found"));
    return Json::object();
}

LanguageLocalizationBase::Data LanguageLocalizationBase::ReadData(const Json& record, const LabelIndex& index) {
    Data data;
    if (!record.is_object()) return data;
    if (auto labels = record.find("textData"); labels != record.end() && labels->is_array()) {
        for (const Json& entry : *labels) {
            if (!entry.is_object()) continue;
            Data::TextData text;
            text.prefix = StringField(entry, "prefix");
            text.postfix = StringField(entry, "postfix");
            text.label = StringField(entry, "label");
            // Resolved once, here. A label that is not in a loaded scene leaves null, which both
            // localizers skip when they register labels.
            text.text = index.FindFirst(text.label);
            data.textData.push_back(std::move(text));
        }
    }
    if (auto language = record.find("languageData"); language != record.end() && language->is_object()) {
        // A value that is not a string still takes its place as an empty string, because the
        // position is the language number: dropping item 1 would move German from 3 to 2.
        if (auto texts = language->find("texts"); texts != language->end() && texts->is_array())
            for (const Json& text : *texts)
                data.languageData.texts.push_back(text.is_string() ? text.get<std::string>() : "");
        data.languageData.autoFillString = StringField(*language, "autoFillString");
    }
    return data;
}

std::vector<std::string> LanguageLocalizationBase::CheckFile(const std::filesystem::path& assets,
                                                             const std::string& file, const std::string& group,
                                                             const std::vector<std::string>& texts,
                                                             bool allowLineBreaks) {
    std::vector<std::string> errors;
    std::ifstream in(assets / file);
    if (!in) return {file + ": file not found"};
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return {file + ": not a JSON object"};
    if (!document.contains(group) || !document[group].is_object()) return {file + ": " + group + ": missing"};
    // Shared by all texts checked in this call, so a label listed under two different texts is
    // caught too.
    std::set<std::string> labels;
    for (const std::string& name : texts) {
        std::string where = file + ": " + group + "." + name;
        const Json& record = Member(document[group], name.c_str());
        if (!record.is_object()) {
            errors.push_back(where + ": missing");
            continue;
        }
        const Json& textData = Member(record, "textData");
        if (!textData.is_array()) errors.push_back(where + ".textData: missing or not a list");
        for (std::size_t i = 0; textData.is_array() && i < textData.size(); ++i) {
            std::string at = where + ".textData[" + std::to_string(i) + "]";
            const Json& entry = textData[i];
            // Past this test entry is known to be an object and its label a string, which the
            // lookups below rely on.
            if (!Member(entry, "label").is_string()) {
                errors.push_back(at + ".label: missing or not a string");
                continue;
            }
            for (const char* key : {"prefix", "postfix"})
                if (entry.contains(key) && !entry[key].is_string()) errors.push_back(at + "." + key + ": not a string");
            std::string label = entry["label"].get<std::string>();
            if (!labels.insert(label).second) errors.push_back(at + ".label: " + label + " is listed twice");
        }
        const Json& strings = Member(Member(record, "languageData"), "texts");
        if (!strings.is_array()) {
            errors.push_back(where + ".languageData.texts: missing or not a list");
            continue;
        }
        // A wrong count does not stop the check, so the strings that are present are still
        // examined.
        if (strings.size() != kLanguageCount)
            errors.push_back(where + ".languageData.texts: holds " + std::to_string(strings.size()) +
                             " strings, needs " + std::to_string(kLanguageCount));
        for (std::size_t i = 0; i < strings.size(); ++i) {
            std::string at = where + ".languageData.texts[" + std::to_string(i) + "]";
            // The search is for a backslash followed by n, two characters in the parsed string,
            // not for a real line break.
            if (!strings[i].is_string() || strings[i].get<std::string>().empty())
                errors.push_back(at + ": empty or not a string");
            else if (!allowLineBreaks && strings[i].get<std::string>().find("\\n") != std::string::npos)
                errors.push_back(at + ": \\n never breaks the line here");
        }
    }
    return errors;
}
