#include "game/StoryDatabase.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/JsonNumbers.h"
#include "platform/engine/Log.h"

using Json = nlohmann::json;

namespace {
bool ReadStrings(const Json& document, const char* key, std::vector<std::string>& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& list = document[key];
    if (!list.is_array()) return (error = std::string(key) + ": expected a list of strings", false);
    out.clear();
    for (const Json& entry : list) {
        if (!entry.is_string()) return (error = std::string(key) + ": expected a list of strings", false);
        out.push_back(entry.get<std::string>());
    }
    return true;
}

template <class T>
bool ReadScalar(const Json& document, const char* key, T& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& value = document[key];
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

bool ParseOption(const Json& document, LevelOptionData& option, std::string& error) {
    if (!document.is_object()) return (error = "expected an object", false);
    bool ok = ReadScalar(document, "asset", option.asset, error) &&
              ReadScalar(document, "optionChangeMoneyValue", option.optionChangeMoneyValue, error) &&
              ReadScalar(document, "optionChangeMotherMoodValue", option.optionChangeMotherMoodValue, error) &&
              ReadScalar(document, "optionChangeBabyHealthValue", option.optionChangeBabyHealthValue, error) &&
              ReadScalar(document, "optionChangeMoralityValue", option.optionChangeMoralityValue, error) &&
              ReadScalar(document, "optionChangeMotherMoodValueAggressive", option.optionChangeMotherMoodValueAggressive, error) &&
              ReadScalar(document, "optionChangeBabyHealthValueAggressive", option.optionChangeBabyHealthValueAggressive, error) &&
              ReadScalar(document, "optionChangeMoralityValueAggressive", option.optionChangeMoralityValueAggressive, error) &&
              ReadScalar(document, "optionChangeMotherMoodValueAggressive2", option.optionChangeMotherMoodValueAggressive2, error) &&
              ReadScalar(document, "optionChangeBabyHealthValueAggressive2", option.optionChangeBabyHealthValueAggressive2, error) &&
              ReadScalar(document, "optionChangeMoralityValueAggressive2", option.optionChangeMoralityValueAggressive2, error) &&
              ReadStrings(document, "newOptionTexts", option.newOptionTexts, error) &&
              ReadStrings(document, "newResultTexts", option.newResultTexts, error) &&
              ReadStrings(document, "newResultPersonNameTexts", option.newResultPersonNameTexts, error);
    return ok;
}
}  // namespace

bool StoryDatabase::Parse(const std::string& text, LevelData& out, std::string& error) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return (error = "not a JSON object", false);
    bool ok = ReadScalar(document, "asset", out.asset, error) && ReadScalar(document, "isDialog", out.isDialog, error) &&
              ReadScalar(document, "isThought", out.isThought, error) &&
              ReadScalar(document, "isHaveRVOption", out.isHaveRVOption, error) &&
              ReadScalar(document, "rvOptionEventDescription", out.rvOptionEventDescription, error) &&
              ReadScalar(document, "specialEventDescription", out.specialEventDescription, error) &&
              ReadScalar(document, "specialEventName", out.specialEventName, error) &&
              ReadStrings(document, "newQuestionTexts", out.newQuestionTexts, error) &&
              ReadStrings(document, "newQuestionPersonNameTexts", out.newQuestionPersonNameTexts, error) &&
              ReadStrings(document, "newDialogTexts", out.newDialogTexts, error) &&
              ReadStrings(document, "newDialogPersonNameTexts", out.newDialogPersonNameTexts, error) &&
              ReadStrings(document, "newThoughtTexts", out.newThoughtTexts, error) &&
              ReadStrings(document, "newThoughtPersonNameTexts", out.newThoughtPersonNameTexts, error);
    if (!ok) return false;
    if (!document.contains("options")) return true;
    if (!document["options"].is_array()) return (error = "options: expected a list", false);
    out.options.clear();
    for (std::size_t i = 0; i < document["options"].size(); ++i) {
        LevelOptionData option;
        std::string why;
        if (!ParseOption(document["options"][i], option, why)) {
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
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        report(folder.string() + ": the story folder is missing");
        return database;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::ifstream stream(file);
        std::stringstream text;
        text << stream.rdbuf();
        auto record = std::make_unique<LevelData>();
        std::string error;
        if (!Parse(text.str(), *record, error)) {
            report(file.string() + ": " + error);
            continue;
        }
        if (record->asset.empty()) record->asset = file.stem().string();
        std::string asset = record->asset;
        database->records_[asset] = std::move(record);
    }
    const std::string sequenceFile = (contentDirectory / "story" / "levels.json").string();
    std::ifstream sequence(sequenceFile);
    Json document = sequence ? Json::parse(sequence, nullptr, false) : Json();
    std::string error;
    if (!sequence)
        report(sequenceFile + ": cannot be read");
    else if (!document.is_object())
        report(sequenceFile + ": not a JSON object");
    else if (!ReadStrings(document, "mainPersonName", database->mainPersonNames_, error))
        report(sequenceFile + ": " + error);
    return database;
}

const LevelData* StoryDatabase::Find(const std::string& asset) const {
    auto it = records_.find(asset);
    return it == records_.end() ? nullptr : it->second.get();
}
