/*
 * Turns the JSON story files below a content directory into LevelData records keyed by asset name.
 * Load goes through the level folder in sorted order and gives each file's text to Parse, which
 * fills the record's own fields and passes the entries of "options" to ParseOption. Errors travel
 * upwards as strings: Parse puts the answer's index before ParseOption's message, and Load puts
 * the file path before that, then logs and keeps the result. A bad file costs only its own record,
 * so callers look at loadErrors() to learn whether the story is complete.
 */
#include "game/StoryDatabase.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"

using Json = nlohmann::json;

namespace {
// The && chain stops at the first field that fails, so the error tells of one problem at a time
// and the option may be half filled. Parse drops such an option.
bool ParseOption(const Json& document, LevelOptionData& option, std::string& error) {
    // The comma expression sets the message and yields false in one return. Entries such as a
    // number or a string end here, before any field is looked up by name.
    if (!document.is_object()) return (error = "expected an object", false);
    bool ok = ReadJsonField(document, "asset", option.asset, error) &&
              ReadJsonField(document, "optionChangeMoneyValue", option.optionChangeMoneyValue, error) &&
              ReadJsonField(document, "optionChangeMotherMoodValue", option.optionChangeMotherMoodValue, error) &&
              ReadJsonField(document, "optionChangeBabyHealthValue", option.optionChangeBabyHealthValue, error) &&
              ReadJsonField(document, "optionChangeMoralityValue", option.optionChangeMoralityValue, error) &&
              ReadJsonField(document, "optionChangeMotherMoodValueAggressive", option.optionChangeMotherMoodValueAggressive, error) &&
              ReadJsonField(document, "optionChangeBabyHealthValueAggressive", option.optionChangeBabyHealthValueAggressive, error) &&
              ReadJsonField(document, "optionChangeMoralityValueAggressive", option.optionChangeMoralityValueAggressive, error) &&
              ReadJsonField(document, "optionChangeMotherMoodValueAggressive2", option.optionChangeMotherMoodValueAggressive2, error) &&
              ReadJsonField(document, "optionChangeBabyHealthValueAggressive2", option.optionChangeBabyHealthValueAggressive2, error) &&
              ReadJsonField(document, "optionChangeMoralityValueAggressive2", option.optionChangeMoralityValueAggressive2, error) &&
              ReadJsonStrings(document, "newOptionTexts", option.newOptionTexts, error) &&
              ReadJsonStrings(document, "newResultTexts", option.newResultTexts, error) &&
              ReadJsonStrings(document, "newResultPersonNameTexts", option.newResultPersonNameTexts, error);
    return ok;
}
}  // namespace

// Fields are written as they are read, so out may be partly filled when this returns false. Load
// therefore parses into a fresh record per file and discards it on failure.
bool StoryDatabase::Parse(const std::string& text, LevelData& out, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return (error = "not a JSON object", false);
    bool ok = ReadJsonField(document, "asset", out.asset, error) && ReadJsonField(document, "isDialog", out.isDialog, error) &&
              ReadJsonField(document, "isThought", out.isThought, error) &&
              ReadJsonField(document, "isHaveRVOption", out.isHaveRVOption, error) &&
              ReadJsonField(document, "rvOptionEventDescription", out.rvOptionEventDescription, error) &&
              ReadJsonField(document, "specialEventDescription", out.specialEventDescription, error) &&
              ReadJsonField(document, "specialEventName", out.specialEventName, error) &&
              ReadJsonStrings(document, "newQuestionTexts", out.newQuestionTexts, error) &&
              ReadJsonStrings(document, "newQuestionPersonNameTexts", out.newQuestionPersonNameTexts, error) &&
              ReadJsonStrings(document, "newDialogTexts", out.newDialogTexts, error) &&
              ReadJsonStrings(document, "newDialogPersonNameTexts", out.newDialogPersonNameTexts, error) &&
              ReadJsonStrings(document, "newThoughtTexts", out.newThoughtTexts, error) &&
              ReadJsonStrings(document, "newThoughtPersonNameTexts", out.newThoughtPersonNameTexts, error);
    if (!ok) return false;
    // A record without "options" is valid; out.options then stays as the caller passed it.
    if (!document.contains("options")) return true;
    if (!document["options"].is_array()) return (error = "options: expected a list", false);
    // Parsing into a record that already has answers replaces them instead of adding to them.
    out.options.clear();
    for (std::size_t i = 0; i < document["options"].size(); ++i) {
        LevelOptionData option;
        std::string why;
        if (!ParseOption(document["options"][i], option, why)) {
            // A failure in the second answer reads "options[1]: " followed by the reason from
            // ParseOption.
            error = "options[" + std::to_string(i) + "]: " + why;
            return false;
        }
        out.options.push_back(std::move(option));
    }
    return true;
}

std::unique_ptr<StoryDatabase> StoryDatabase::Load(const std::filesystem::path& contentDirectory) {
    auto database = std::make_unique<StoryDatabase>();
    auto report = [&database](const std::string& message) {
        Log::Error("Content error: " + message);
        database->loadErrors_.push_back(message);
    };
    std::filesystem::path folder = contentDirectory / "story" / "levels";
    // With an error_code these calls do not throw; a folder that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        report(folder.string() + ": the story folder is missing");
        return database;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting gives the same order of messages on each run and
    // settles which of two files with the same asset comes last.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::ifstream stream(file);
        std::stringstream text;
        // A file that cannot be opened, or is empty, leaves the text empty, and Parse then rejects
        // it as not a JSON object.
        text << stream.rdbuf();
        auto record = std::make_unique<LevelData>();
        std::string error;
        if (!Parse(text.str(), *record, error)) {
            report(file.string() + ": " + error);
            continue;
        }
        // A record without an asset takes its file's name: intro.json becomes "intro".
        if (record->asset.empty()) record->asset = file.stem().string();
        std::string asset = record->asset;
        // When two files give the same asset, the later one in sorted order replaces the earlier
        // record.
        database->records_[asset] = std::move(record);
    }
    const std::string sequenceFile = (contentDirectory / "story" / "levels.json").string();
    std::ifstream sequence(sequenceFile);
    // An unreadable file leaves a null document. The stream is tested first below, so the message
    // says it cannot be read, not that it is no object.
    Json document = sequence ? Json::parse(sequence, nullptr, false) : Json();
    std::string error;
    if (!sequence)
        report(sequenceFile + ": cannot be read");
    else if (!document.is_object())
        report(sequenceFile + ": not a JSON object");
    else if (!ReadJsonStrings(document, "mainPersonName", database->mainPersonNames_, error))
        report(sequenceFile + ": " + error);
    return database;
}

// The database keeps ownership of the record; an unknown asset gives null.
const LevelData* StoryDatabase::Find(const std::string& asset) const {
    auto it = records_.find(asset);
    return it == records_.end() ? nullptr : it->second.get();
}
