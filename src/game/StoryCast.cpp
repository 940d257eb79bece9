/*
 * Matches the speakers named in a day's texts to child objects of the level. BringIn uses the
 * match in play to reveal a hidden figure, and CheckSpeakers uses the same match to list texts and
 * figures that do not fit, so both agree on which figure a speaker is.
 */
#include "game/StoryCast.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "game/Level.h"
#include "game/LevelOptionData.h"
#include "platform/engine/SceneObject.h"

std::string StoryCast::English(const std::vector<std::string>& names) { return names.empty() ? "" : names.front(); }

std::string StoryCast::FigureName(const std::string& speaker) {
    std::string figure;
    // The cast to unsigned char is needed because isalnum is undefined for negative values, which
    // bytes of accented letters can be.
    for (char c : speaker)
        if (std::isalnum(static_cast<unsigned char>(c))) figure += c;
    // A speaker made only of signs, such as "...", also becomes the heroine.
    return figure.empty() ? kHeroine : figure;
}

SceneObject* StoryCast::Figure(const Level& level, const std::string& speaker) {
    const std::string name = FigureName(speaker);
    // Only direct children are searched and the first match wins; the level keeps ownership of the
    // figure.
    for (const auto& child : level.sceneObject().children())
        if (child->name() == name) return child.get();
    return nullptr;
}

void StoryCast::BringIn(const Level& level, const LevelOptionData& option) {
    SceneObject* figure = Figure(level, English(option.newResultPersonNameTexts));
    if (figure && !figure->activeSelf()) figure->SetActive(true);
}

void StoryCast::CheckSpeakers(const Level& level, const std::string& where, std::vector<std::string>& errors) {
    const LevelData* record = level.levelData;
    if (!record) return;
    auto report = [&](const std::string& field, const std::string& speaker, const char* problem) {
        errors.push_back(where + ": " + record->asset + " " + field + ": \"" + FigureName(speaker) + "\" " + problem);
    };
    auto talk = [&](const char* field, const std::vector<std::string>& names) {
        SceneObject* figure = Figure(level, English(names));
        if (!figure) report(field, English(names), "speaks but is not in the scene");
        else if (!figure->activeSelf()) report(field, English(names), "speaks in the talk but comes in only for a result");
    };
    if (record->isDialog) talk("newDialogPersonNameTexts", record->newDialogPersonNameTexts);
    if (record->isThought) talk("newThoughtPersonNameTexts", record->newThoughtPersonNameTexts);
    // Unlike dialog and thought, the question has no flag, so its speaker is checked for every
    // record.
    talk("newQuestionPersonNameTexts", record->newQuestionPersonNameTexts);
    std::set<const SceneObject*> speaking;
    for (std::size_t i = 0; i < record->options.size(); ++i) {
        const std::string speaker = English(record->options[i].newResultPersonNameTexts);
        SceneObject* figure = Figure(level, speaker);
        if (!figure) report("options[" + std::to_string(i) + "].newResultPersonNameTexts", speaker,
                            "speaks the result but is neither in the scene nor comes in for it");
        // A missing figure goes in as null, which matches no child in the loop below.
        speaking.insert(figure);
    }
    // Has to follow the whole option loop, since a hidden figure may speak only the last answer's
    // result.
    for (const auto& child : level.sceneObject().children())
        if (!child->activeSelf() && !speaking.count(child.get()))
            errors.push_back(where + ": \"" + child->name() + "\" waits hidden but speaks no result");
}
