/*
 * Fills the registered in-game labels with prefix, translated text and postfix. Initialize reads
 * the two records, registers their labels in dictionary and writes them through TestLocalization.
 * The dictionary leads from a label to its Data, and FindTextData then picks the entry inside it
 * that belongs to that label; UpdateText and GetText both start there. The map holds pointers into
 * Data objects owned elsewhere, so a registered Data must stay in place while it is listed.
 */
#include "localization/LanguageLocalizationGame.h"

#include <algorithm>

#include "game/base/Utility.h"
#include "localization/LabelIndex.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"

namespace {
}  // namespace

void LanguageLocalizationGame::Initialize() {
    Engine& engine = Engine::Current();
    nlohmann::json document = ReadFile(engine.contentDirectory(), kFile);
    // contains is false on null, so a missing group or record ends up as null, which ReadData
    // turns into an empty Data.
    const nlohmann::json& texts = document.contains("autoclick") ? document["autoclick"] : nlohmann::json();
    LabelIndex index(engine);
    autoclick.autoclick = ReadData(texts.contains("autoclick") ? texts["autoclick"] : nlohmann::json(), index);
    autoclick.description = ReadData(texts.contains("description") ? texts["description"] : nlohmann::json(), index);
    // Without this, a second Initialize could find labels still registered and log them as
    // duplicates.
    dictionary.clear();
    Add(autoclick.autoclick);
    Add(autoclick.description);
    TestLocalization();
    SetEnabled(true);
}

void LanguageLocalizationGame::Add(Data& data) {
    for (const Data::TextData& text : data.textData) {
        if (!text.text) continue;  // its label is not in a loaded scene
        // emplace keeps the first registration; a later one is logged and otherwise ignored.
        if (!dictionary.emplace(text.text, &data).second)
            Log::Error("The label " + text.label + " is registered twice with the label localizer");
    }
}

LanguageLocalizationBase::Data::TextData* LanguageLocalizationGame::FindTextData(const TextLabel& text) const {
    auto found = dictionary.find(&text);
    if (found == dictionary.end()) return nullptr;
    for (Data::TextData& entry : found->second->textData)
        if (entry.text == &text) return &entry;
    return nullptr;
}

// Keeps the new prefix and postfix in the entry as well, so later GetText and TestLocalization
// calls use them. An unregistered label is left alone.
void LanguageLocalizationGame::UpdateText(TextLabel& text, const std::string& prefix, const std::string& postfix) {
    Data::TextData* entry = FindTextData(text);
    if (!entry) return;
    entry->prefix = prefix;
    entry->postfix = postfix;
    text.text = prefix + dictionary[&text]->languageData.Text(static_cast<int>(currentLanguage())) + postfix;
}

std::string LanguageLocalizationGame::GetText(const TextLabel& text) const {
    const Data::TextData* entry = FindTextData(text);
    if (!entry) return "";
    return entry->prefix + dictionary.at(&text)->languageData.Text(static_cast<int>(currentLanguage())) +
           entry->postfix;
}

std::string LanguageLocalizationGame::GetText(const TextLabel& targetText, const std::string& value) const {
    // Runs on the joined string, so a "%@" in the prefix or postfix is replaced too: "Level %@"
    // with "5" gives "Level 5".
    return Utility::ReplaceAll(GetText(targetText), "%@", value);
}

void LanguageLocalizationGame::TestLocalization() {
    // Only labels still in a scene are written: a registered label may have
    // been destroyed since.
    LabelIndex index(Engine::Current());
    int language = static_cast<int>(currentLanguage());
    for (auto& [label, data] : dictionary) {
        for (Data::TextData& entry : data->textData) {
            if (entry.text != label) continue;
            auto live = index.Find(entry.label);
            // Compares addresses and dereferences entry.text only after a match, since the object
            // behind it may be gone.
            if (std::find(live.begin(), live.end(), entry.text) == live.end()) continue;
            entry.text->text =
                entry.prefix + Utility::ReplaceAll(data->languageData.Text(language), "\\n", "\n") + entry.postfix;
        }
    }
}

std::vector<std::string> LanguageLocalizationGame::CheckContent(const std::filesystem::path& assets) {
    return CheckFile(assets, kFile, "autoclick", {"autoclick", "description"}, true);
}
