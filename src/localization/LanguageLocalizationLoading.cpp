/*
 * Reads the three title words when the component is created and writes them to their labels. Init
 * fills two maps under the same keys, one to the word's strings and one to the label's path, and
 * TestLocalization needs both.
 */
#include "localization/LanguageLocalizationLoading.h"

#include <algorithm>

#include "localization/LabelIndex.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"

void LanguageLocalizationLoading::Init() {
    Engine& engine = Engine::Current();
    nlohmann::json document = ReadFile(engine.contentDirectory(), kFile);
    const nlohmann::json& words = document.contains("gameName") ? document["gameName"] : nlohmann::json();
    LabelIndex index(engine);
    auto read = [&](const char* key) { return ReadData(words.contains(key) ? words[key] : nlohmann::json(), index); };
    gameName = {read("titleWord1"), read("titleWord2"), read("titleWord3")};
    dictionary.clear();
    paths_.clear();
    for (Data* word : {&gameName.titleWord1, &gameName.titleWord2, &gameName.titleWord3}) {
        for (const Data::TextData& text : word->textData) {
            if (!text.text) continue;
            // Points into gameName, so the maps are rebuilt whenever Init reads it again.
            dictionary.emplace(text.text, &word->languageData);
            paths_.emplace(text.text, text.label);
        }
    }
    TestLocalization();
}

void LanguageLocalizationLoading::TestLocalization() {
    LabelIndex index(Engine::Current());
    int language = static_cast<int>(currentLanguage());
    for (auto& [label, data] : dictionary) {
        auto live = index.Find(paths_[label]);
        auto found = std::find(live.begin(), live.end(), label);
        // The map key points to a const label, so the write goes through the matching pointer from
        // the index; a label no longer found is not touched.
        if (found != live.end()) (*found)->text = data->Text(language);
    }
}

std::vector<std::string> LanguageLocalizationLoading::CheckContent(const std::filesystem::path& assets) {
    return CheckFile(assets, kFile, "gameName", {"titleWord1", "titleWord2", "titleWord3"}, false);
}
