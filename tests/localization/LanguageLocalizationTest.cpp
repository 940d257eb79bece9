/*
 * Runs the label localizers of the game and of the loading title against throwaway engines and
 * content directories. The first tests read the label language straight from its static accessors,
 * with only a device tag and stored preferences as input. The fixture tests write the text files
 * first, then build the engine, the labels and last the localizer, because the localizer fills the
 * labels when it starts. Both localizers take their language from the same static setting, so a
 * change through one accessor shows up in the next refill. The last test spoils copies of the text
 * files and compares the messages of the content checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "../services/TempEngine.h"
#include "game/base/CacheUtil.h"
#include "localization/LLG.h"
#include "localization/LangExtension.h"
#include "localization/LanguageLocalizationGame.h"
#include "localization/LanguageLocalizationLoading.h"
#include "localization/LocalizationDatabase.h"

namespace {
using Json = nlohmann::json;
using LanguageEnum = LanguageLocalizationBase::LanguageEnum;

TempEngine::Options WithLanguage(const std::string& language) {
    TempEngine::Options options;
    options.language = language;
    return options;
}

// Reuses the root when it already exists, so that two labels under "HUD" become siblings and can
// be found by paths such as HUD/AutoclickButton.
TextLabel* AddLabel(Scene& scene, const std::string& parent, const std::string& name) {
    SceneObject* root = scene.Find(parent);
    if (!root) root = scene.CreateRoot(parent);
    return root->CreateChild(name)->AddComponent<TextLabel>();
}

struct LanguageCase {
    const char* tag;
    LanguageEnum language;
};

// Regional tags count by their language, and languages without a label text of their own, such as
// ja, ko and it-IT, fall back to English. The default is computed but not stored, which the HasKey
// check on the preference proves.
TEST(LabelLocalizerLanguage, TheDeviceLanguageSelectsTheDefault) {
    const LanguageCase cases[] = {
        {"en", LanguageEnum::English},    {"it-IT", LanguageEnum::English}, {"ja", LanguageEnum::English},
        {"ko", LanguageEnum::English},    {"zh", LanguageEnum::Chinese},    {"zh-Hant-TW", LanguageEnum::Chinese},
        {"zh-CN", LanguageEnum::Chinese}, {"fr", LanguageEnum::French},     {"de-AT", LanguageEnum::German},
        {"ru", LanguageEnum::Russian},    {"es", LanguageEnum::Spanish},    {"pt-BR", LanguageEnum::Portuguese},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TempEngine test(WithLanguage(c.tag));
        EXPECT_EQ(LanguageLocalizationBase::currentLanguage(), c.language);
        EXPECT_FALSE(test.engine->preferences().HasKey("Language Value"));
    }
}

// The device tag "it" ends at index 0, which has texts. A stored 4 is taken as it stands, and
// HaveLocalization then answers false instead of the index being moved to English.
TEST(LabelLocalizerLanguage, ItalianHasNoTextsOfItsOwnOnlyByChoice) {
    {
        // The inner scope ends this engine before the next one is built, so the static accessors
        // read one engine at a time.
        TempEngine test(WithLanguage("it"));
        EXPECT_EQ(LLG::LangID(), 0);
        EXPECT_TRUE(LLG::HaveLocalization());
    }
    TempEngine::Options options = WithLanguage("it");
    options.storedInts["Language Value"] = 4;
    TempEngine chosen(options);
    EXPECT_EQ(LLG::LangID(), 4);
    EXPECT_FALSE(LLG::HaveLocalization());
}

// The mere presence of the settings key stops the computation of the default: both values stay at
// -1, although the tag "fr" alone would give French.
TEST(LabelLocalizerLanguage, WithTheSettingsKeyPresentTheDefaultIsNotComputed) {
    TempEngine::Options options = WithLanguage("fr");
    options.storedInts["SetLanguageInSettings"] = 1;
    TempEngine test(options);
    EXPECT_EQ(static_cast<int>(LanguageLocalizationBase::currentLanguage()), -1);
    EXPECT_EQ(LanguageLocalizationBase::defaultLanguage(), -1);
}

// Two separate indices with different numbering: Spanish is 6 here but 7 in the text table, so a
// number from one must not be passed to the other. Stepping the table from 8 wraps to 0 and leaves
// the labels in English; choosing Spanish for the labels stores 6 and leaves the table at 0.
TEST(LabelLocalizerLanguage, TheTextTablesLanguageIsApart) {
    TempEngine test(WithLanguage("ko"));
    test.scene->CreateRoot("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 8);
    LocalizationDatabase::NextLanguage();
    EXPECT_EQ(LanguageLocalizationBase::currentLanguage(), LanguageEnum::English);
    LanguageLocalizationBase::SetCurrentLanguage(LanguageEnum::Spanish);
    EXPECT_EQ(test.engine->preferences().GetInt("Language Value", -1), 6);
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 0);
}

class LabelLocalizerTest : public ::testing::Test {
protected:
    // The content must be written before the engine is built, since the engine is given its path,
    // and the labels must exist before the localizer is added. A test that needs other texts
    // passes its own JSON; the default is the game's own asset.
    void Start(const std::string& language,
               const Json& file = TempContent::ReadAsset(LanguageLocalizationGame::kFile)) {
        content.Write(LanguageLocalizationGame::kFile, file);
        content.Copy(LanguageLocalizationLoading::kFile);
        TempEngine::Options options = WithLanguage(language);
        options.content = content.path;
        test = std::make_unique<TempEngine>(options);
        // The pointer first holds the label on AutoclickButton and is then replaced by the one on
        // its child "Text", because the text file lists HUD/AutoclickButton/Text.
        button = AddLabel(*test->scene, "HUD", "AutoclickButton");
        button = button->sceneObject().CreateChild("Text")->AddComponent<TextLabel>();
        description = AddLabel(*test->scene, "HUD", "AutoclickDescription");
        description = description->sceneObject().CreateChild("Text")->AddComponent<TextLabel>();
        localizer = test->scene->CreateRoot("LanguageLocalizationGame")->AddComponent<LanguageLocalizationGame>();
    }

    // Declared before the engine so that it is destroyed after it; the directory then lasts as
    // long as the engine that was pointed at it.
    TempContent content;
    std::unique_ptr<TempEngine> test;
    TextLabel* button = nullptr;
    TextLabel* description = nullptr;
    LanguageLocalizationGame* localizer = nullptr;
};

// The file writes a line break as a backslash and an n. Filling at the start turns the pair into a
// real line break, while GetText hands it back unchanged. A label that was not registered gives an
// empty text, with or without a value.
TEST_F(LabelLocalizerTest, RegisteredLabelsShowTheirTextWithLineBreaksOnlyWhenFilledAtStart) {
    Start("de");
    EXPECT_EQ(LanguageLocalizationGame::Instance(), localizer);
    EXPECT_EQ(localizer->dictionary.size(), 2u);
    EXPECT_EQ(button->text, "AUTO");
    EXPECT_EQ(description->text, "Dialoge laufen automatisch weiter.\nZum Ausschalten tippen.");
    EXPECT_EQ(localizer->GetText(*description), "Dialoge laufen automatisch weiter.\\nZum Ausschalten tippen.");
    TextLabel other;
    EXPECT_EQ(localizer->GetText(other), "");
    EXPECT_EQ(localizer->GetText(other, "5"), "");
}

// The brackets are passed once to Localize and are still there in the later GetText and refill, so
// they are kept with the label.
TEST_F(LabelLocalizerTest, UpdateTextKeepsItsPrefixAndPostfixAndValuesFillThePlaceholder) {
    Json file = TempContent::ReadAsset(LanguageLocalizationGame::kFile);
    // Index 5 is the Russian text, the one this test shows. Two placeholders prove that each is
    // replaced, not just the first.
    file["autoclick"]["autoclick"]["languageData"]["texts"][5] = "АВТО %@ РАЗ, %@";
    Start("ru", file);
    LangExtension::Localize(*button, "[", "]");
    EXPECT_EQ(button->text, "[АВТО %@ РАЗ, %@]");
    EXPECT_EQ(localizer->GetText(*button, "3"), "[АВТО 3 РАЗ, 3]");
    LanguageLocalizationBase::SetCurrentLanguage(LanguageEnum::English);
    EXPECT_EQ(button->text, "[АВТО %@ РАЗ, %@]");  // a change is not pushed to the labels
    localizer->TestLocalization();
    EXPECT_EQ(button->text, "[AUTO]");
}

// Setting selectLanguage has no effect by itself: Select stores it as the current language, here
// 7, and the labels change only with the refill by TestLocalization.
TEST_F(LabelLocalizerTest, SelectStoresTheChosenLanguage) {
    Start("en");
    localizer->selectLanguage = LanguageEnum::Portuguese;
    localizer->Select();
    EXPECT_EQ(localizer->showCurrentLanguage(), 7);
    EXPECT_EQ(test->engine->preferences().GetInt("Language Value", -1), 7);
    localizer->TestLocalization();
    EXPECT_EQ(description->text, "Os diálogos avançam sozinhos.\nToque para desativar.");
}

// The newcomer gives way and the first localizer stays registered, so labels already bound to it
// keep working.
TEST_F(LabelLocalizerTest, ASecondLocalizerIsDestroyedWithTheLogLine) {
    Start("en");
    test->scene->CreateRoot("LanguageLocalizationGame (1)")->AddComponent<LanguageLocalizationGame>();
    test->Frames(1);
    EXPECT_TRUE(test->LoggedAnywhere("Destroying LanguageLocalizationGame (1), caused by one singleton instance"));
    EXPECT_EQ(LanguageLocalizationGame::Instance(), localizer);
}

// The localizer still has both labels registered when one is destroyed. The refill must skip that
// one and still reach the other.
TEST_F(LabelLocalizerTest, ADestroyedLabelIsNotWrittenAgain) {
    Start("en");
    test->engine->Destroy(button->sceneObject());
    test->Frames(1);
    localizer->TestLocalization();  // ASan reports a write to the freed label
    EXPECT_EQ(description->text, "Dialogues move on by themselves.\nTap to turn off.");
}

// The title is translated by position, not word by word: the second label shows BABY in German but
// JOURNAL in French.
TEST(LoadingTitle, TheTitleWordsShowInTheLabelLocalizersLanguage) {
    TempEngine test(WithLanguage("fr-FR"));
    TextLabel* word1 = AddLabel(*test.scene, "LoadingScreen", "TitleWord1Text");
    TextLabel* word2 = AddLabel(*test.scene, "LoadingScreen", "TitleWord2Text");
    TextLabel* word3 = AddLabel(*test.scene, "LoadingScreen", "TitleWord3Text");
    auto* title = test.scene->CreateRoot("Title")->AddComponent<LanguageLocalizationLoading>();
    EXPECT_EQ(title->dictionary.size(), 3u);
    EXPECT_EQ(word1->text + " " + word2->text + " " + word3->text, "TENDRELL JOURNAL DE BÉBÉ");
    title->selectLanguage = LanguageEnum::German;
    title->Select();
    title->TestLocalization();
    EXPECT_EQ(word2->text + " " + word3->text, "BABY TAGEBUCH");
}

// A change applied to an intact copy of the file, and the full message it must lead to.
struct LabelFileCase {
    const char* what;
    std::function<void(Json&)> spoil;
    std::string error;
};

// Each spoiled game file must give exactly one message, as the whole list is compared. The number
// of texts needed is 8, so erasing index 7 leaves 7 and is reported.
TEST(LabelLocalizerContent, TheCheckFindsShortListsRepeatedLabelsAndLineBreaksInTheTitle) {
    const LabelFileCase gameCases[] = {
        {"seven texts", [](Json& f) { f["autoclick"]["description"]["languageData"]["texts"].erase(7); },
         "texts/LanguageLocalizationGame.json: autoclick.description.languageData.texts: holds 7 strings, needs 8"},
        {"a repeated label",
         [](Json& f) { f["autoclick"]["description"]["textData"][0]["label"] = "HUD/AutoclickButton/Text"; },
         "texts/LanguageLocalizationGame.json: autoclick.description.textData[0].label: HUD/AutoclickButton/Text is "
         "listed twice"},
        {"no text", [](Json& f) { f["autoclick"].erase("autoclick"); },
         "texts/LanguageLocalizationGame.json: autoclick.autoclick: missing"},
    };
    for (const auto& c : gameCases) {
        SCOPED_TRACE(c.what);
        TempContent content;
        Json file = TempContent::ReadAsset(LanguageLocalizationGame::kFile);
        c.spoil(file);
        content.Write(LanguageLocalizationGame::kFile, file);
        EXPECT_EQ(LanguageLocalizationGame::CheckContent(content.path), std::vector<std::string>{c.error});
    }
    TempContent content;
    Json title = TempContent::ReadAsset(LanguageLocalizationLoading::kFile);
    // The same backslash and n that breaks a line in the game's labels is a fault in the title,
    // where it would not be converted.
    title["gameName"]["titleWord2"]["languageData"]["texts"][0] = "BABY\\nDIARY";
    content.Write(LanguageLocalizationLoading::kFile, title);
    EXPECT_EQ(
        LanguageLocalizationLoading::CheckContent(content.path),
        std::vector<std::string>{"texts/LanguageLocalizationLoading.json: gameName.titleWord2.languageData.texts[0]: "
                                 "\\n never breaks the line here"});
}
}  // namespace
