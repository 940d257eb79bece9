#pragma once

#include <string>
#include <vector>

#include "game/LevelOptionData.h"

// A level's talk and question, with every text in the nine languages.
struct LevelData {
    std::string asset;
    std::vector<LevelOptionData> options;
    bool isDialog = false;
    bool isThought = false;
    bool isHaveRVOption = false;
    std::string rvOptionEventDescription;
    std::string specialEventDescription;
    std::string specialEventName;
    std::vector<std::string> newQuestionTexts;
    std::vector<std::string> newQuestionPersonNameTexts;
    std::vector<std::string> newDialogTexts;
    std::vector<std::string> newDialogPersonNameTexts;
    std::vector<std::string> newThoughtTexts;
    std::vector<std::string> newThoughtPersonNameTexts;

    // The entry of the current language; a list too short for it is a
    // content error: logged, and the text is empty.
    std::string QuestionText() const { return Localized(newQuestionTexts, "newQuestionTexts"); }
    std::string QuestionPersonNameText() const { return Localized(newQuestionPersonNameTexts, "newQuestionPersonNameTexts"); }
    std::string DialogText() const { return Localized(newDialogTexts, "newDialogTexts"); }
    std::string DialogPersonNameText() const { return Localized(newDialogPersonNameTexts, "newDialogPersonNameTexts"); }
    std::string ThoughtText() const { return Localized(newThoughtTexts, "newThoughtTexts"); }
    std::string ThoughtPersonNameText() const { return Localized(newThoughtPersonNameTexts, "newThoughtPersonNameTexts"); }
    void SaveData() const {}

    // The global language index the story texts are read in.
    static int LanguageIndex();

private:
    std::string Localized(const std::vector<std::string>& texts, const char* field) const;
};
