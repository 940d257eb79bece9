/*
 * Exercises the component that writes translated texts into labels, from a bindings file that
 * pairs a label path with a text entry. The fixture writes that file, starts an engine with the
 * text database and an empty canvas, and leaves the localizer for a separate call so that a test
 * can place labels or replace the file first. Language changes are then made through the
 * database's static calls, and the tests read label texts and logged lines. The last test needs no
 * engine: it runs the content check on small broken files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../services/TempEngine.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationStaticText.h"
#include "platform/widgets/TextLabel.h"

namespace {
using Json = nlohmann::json;

// Walks the path one name at a time, reusing a child that exists and creating one that does not,
// so two labels can share a panel. For "A/B" the steps are name A with start 2, then name B with
// start 4, which is past the size of 3 and ends the loop. The min turns npos into the path's end
// for the last name.
TextLabel* AddLabel(SceneObject& parent, const std::string& path) {
    SceneObject* object = &parent;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t slash = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, slash - start);
        SceneObject* child = object->Find(name);
        object = child ? child : object->CreateChild(name);
        start = slash + 1;
    }
    return object->AddComponent<TextLabel>();
}

// The real text table, bindings written by each test, labels in a canvas.
class StaticTextTest : public ::testing::Test {
protected:
    // The files must be in place before the engine and the database are created, since the engine
    // is pointed at this directory. The localizer is not created here; call StartTexts once the
    // labels exist.
    void Start(const Json& bindings, const std::string& language = "en") {
        content.Copy(LocalizationDatabase::kFile);
        content.Write(LocalizationStaticText::kFile, Json{{"bindings", bindings}});
        TempEngine::Options options;
        options.content = content.path;
        options.language = language;
        test = std::make_unique<TempEngine>(options);
        test->scene->CreateRoot("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
        canvas = test->scene->CreateRoot("Canvas");
    }
    // Runs one frame after creating the localizer, so the bindings have been read and applied when
    // this returns. Needs Start first, because it uses the engine made there.
    void StartTexts() {
        texts = test->scene->CreateRoot("LocalizationStaticText")->AddComponent<LocalizationStaticText>();
        test->Frames(1);
    }
    static Json Binding(const std::string& label, const std::string& entry) {
        return {{"label", label}, {"entry", entry}};
    }

    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the engine uses this directory.
    TempContent content;
    std::unique_ptr<TempEngine> test;
    // Not owned here: both pointers refer to things that live in the engine's scene.
    SceneObject* canvas = nullptr;
    LocalizationStaticText* texts = nullptr;
};

TEST_F(StaticTextTest, LabelsFoundByTheEndOfTheirPathShowTheirEntryAndFollowLanguageChanges) {
    Start(Json::array({Binding("WeekRewardPanel/TitleText", "WEEKLYPAY"),
                       Binding("GameOverPanel/SkipLevelButtonText", "SKIPLEVEL"),
                       Binding("StartPanel/StartButtonText", "PLAY")}),
          "fr");
    // The binding names just the last two steps, WeekRewardPanel/TitleText, while the object sits
    // deeper, under Canvas/Panels.
    SceneObject* panel = canvas->CreateChild("Panels")->CreateChild("WeekRewardPanel");
    TextLabel* title = AddLabel(*panel, "TitleText");
    panel->SetActive(false);  // closed panels are localized too
    TextLabel* skip = AddLabel(*canvas, "GameOverPanel/SkipLevelButtonText");
    // Shares the name TitleText with a bound label but has another parent, so a match on the last
    // name alone would overwrite it.
    TextLabel* elsewhere = AddLabel(*canvas, "OtherPanel/TitleText");
    elsewhere->text = "untouched";
    TextLabel* play = AddLabel(*canvas, "StartPanel/StartButtonText");
    StartTexts();
    EXPECT_EQ(LocalizationStaticText::Instance(), texts);
    const LocalizationDatabase& table = *LocalizationDatabase::Instance();
    // Index 5 is French, the language given to Start; after the step below the same entry is read
    // at index 6.
    EXPECT_EQ(title->text, table.Data(LocalizationDatabase::Entry::WEEKLYPAY).GetString(5));
    EXPECT_EQ(skip->text, table.Find("SKIPLEVEL")->GetString(5));
    EXPECT_EQ(play->text, "JOUER");
    EXPECT_EQ(elsewhere->text, "untouched");

    LocalizationDatabase::NextLanguage();  // German
    // No frame runs between the change and this check, so the labels must be rewritten within the
    // NextLanguage call itself.
    EXPECT_EQ(play->text, "SPIELEN");
    EXPECT_EQ(title->text, table.Data(LocalizationDatabase::Entry::WEEKLYPAY).GetString(6));
    EXPECT_TRUE(test->Lines(LogLevel::Error).empty());
}

TEST_F(StaticTextTest, ALabelMadeLaterIsWrittenAtTheNextChangeAndAMissingOneIsSkippedSilently) {
    Start(Json::array({Binding("SkinShopPanel/BackButtonText", "BACK")}));
    StartTexts();
    // Looks at log lines of every level, so even a warning about the missing label would fail
    // here.
    EXPECT_TRUE(test->lines.empty());
    TextLabel* back = AddLabel(*canvas, "SkinShopPanel/BackButtonText");
    // English is index 0, so stepping back wraps to 8. The label did not exist when the localizer
    // started, which means labels have to be looked up again on a change.
    LocalizationDatabase::PrevLanguage();  // Korean
    EXPECT_EQ(back->text, "뒤로");
    EXPECT_TRUE(test->lines.empty());
}

TEST_F(StaticTextTest, ABindingWithoutItsTextLogsTheErrorLinesAndIsSkipped) {
    Start(Json::array({Binding("GameOverPanel/TitleText", "NOSUCHTEXT"), Binding("GonePanel/TitleText", "NOSUCHTEXT"),
                       Binding("GameOverPanel/RestartWeekButtonText", "RESTARTWEEK")}));
    TextLabel* title = AddLabel(*canvas, "GameOverPanel/TitleText");
    title->text = "as authored";
    TextLabel* restart = AddLabel(*canvas, "GameOverPanel/RestartWeekButtonText");
    StartTexts();
    // The label that exists gives one line with its path. The binding with neither label nor text
    // accounts for the two lines with an empty path. A missing label alone logs nothing, as the
    // test above shows, and the valid third binding is still applied after these errors.
    EXPECT_EQ(test->Lines(LogLevel::Error), (std::vector<std::string>{
                                                "No localization data for text: GameOverPanel/TitleText, data: ",
                                                "No static text for text: , data: ",
                                                "No localization data for text: , data: ",
                                            }));
    EXPECT_EQ(title->text, "as authored");
    EXPECT_EQ(restart->text, "RESTART WEEK");
}

TEST_F(StaticTextTest, ABindingWithALabelListWritesOnlyTheList) {
    Start(Json::array({{{"label", "SettingsPanel/TitleText"},
                        {"labels", {"SettingsPanel/BackText", "SkinShopPanel/BackText"}},
                        {"entry", "BACK"}}}));
    // This label is named by the binding's single "label" field, which is ignored as soon as a
    // "labels" list is present.
    TextLabel* single = AddLabel(*canvas, "SettingsPanel/TitleText");
    single->text = "as authored";
    TextLabel* first = AddLabel(*canvas, "SettingsPanel/BackText");
    TextLabel* second = AddLabel(*canvas, "SkinShopPanel/BackText");
    StartTexts();
    EXPECT_EQ(single->text, "as authored");
    EXPECT_EQ(first->text, "BACK");
    EXPECT_EQ(second->text, "BACK");
}

TEST_F(StaticTextTest, AMalformedFileIsLoggedAndBindsNothing) {
    Start(Json::array());
    // Replaces the valid file after the engine has started; this works because the localizer reads
    // it when it is created, not at engine start.
    content.Write(LocalizationStaticText::kFile, "{\"bindings\": 3}");
    StartTexts();
    EXPECT_EQ(test->Lines(LogLevel::Error),
              std::vector<std::string>{"texts/StaticTexts.json: bindings: missing or not a list"});
    EXPECT_TRUE(texts->staticData.empty());
}

TEST_F(StaticTextTest, TheFirstLocalizerRegistersItselfAndAnotherCanBeRegistered) {
    Start(Json::array());
    StartTexts();
    // Creating a second localizer must not displace the first; that takes an explicit SetInstance.
    auto* other = test->scene->CreateRoot("Other")->AddComponent<LocalizationStaticText>();
    EXPECT_EQ(LocalizationStaticText::Instance(), texts);
    LocalizationStaticText::SetInstance(other);
    EXPECT_EQ(LocalizationStaticText::Instance(), other);
    test->engine->Destroy(other->sceneObject());
    test->Frames(1);
    // Destroying the registered localizer clears the instance to null. It does not fall back to
    // the first one, which is still in the scene.
    EXPECT_EQ(LocalizationStaticText::Instance(), nullptr);
}

// One input for the content check: a name for the failure trace, the raw text of the bindings
// file, and the complete list of expected errors in order. An empty list means the file is
// accepted.
struct CheckCase {
    const char* what;
    std::string file;
    std::vector<std::string> errors;
};

TEST(StaticTextContent, TheCheckReportsMalformedBindingsNotLabelsThatAreMissing) {
    const std::string f = "texts/StaticTexts.json";
    const CheckCase cases[] = {
        {"a label that exists nowhere yet",
         R"({"bindings": [{"label": "NotBuiltYet/TitleText", "entry": "FAIL"}]})",
         {}},
        {"no JSON", "[", {f + ": bindings: missing or not a list"}},
        {"no path",
         R"({"bindings": [{"label": "TitleText", "entry": "FAIL"}]})",
         {f + ": bindings[0]: label: not a path Panel/Widget"}},
        {"no label", R"({"bindings": [{"entry": "FAIL"}]})", {f + ": bindings[0]: label: missing"}},
        {"no entry", R"({"bindings": [{"label": "A/B"}]})", {f + ": bindings[0]: entry: missing or not a string"}},
        {"a bad list",
         R"({"bindings": [{"labels": ["A/B", 4], "entry": "FAIL"}]})",
         {f + ": bindings[0]: labels: not a list of paths Panel/Widget"}},
        {"an unknown entry",
         R"({"bindings": [{"label": "A/B", "entry": "NOPE"}]})",
         {f + ": bindings[0]: entry: NOPE is not in texts/LocalizationDatabase.json"}},
        {"an entry the game writes",
         R"({"bindings": [{"label": "A/B", "entry": "WEEKCOMPLETE"}]})",
         {f + ": bindings[0]: entry: WEEKCOMPLETE is written by the game itself and must not be bound"}},
        {"a label bound twice",
         R"({"bindings": [{"label": "A/B", "entry": "FAIL"}, {"label": "A/B", "entry": "BACK"}]})",
         {f + ": bindings[1]: label: A/B is bound twice"}},
    };
    // Each case gets its own directory, so no file carries over. The text table is copied in
    // because entry names are checked against it. Whole lists are compared, so an extra error
    // fails a case just as a missing one does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempContent content;
        content.Copy("texts/LocalizationDatabase.json");
        content.Write(f, c.file);
        EXPECT_EQ(LocalizationStaticText::CheckContent(content.path), c.errors);
    }
}
}  // namespace
