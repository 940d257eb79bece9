/*
 * Drives the localization code through two outer routes, script commands and scene files. The
 * first test builds one database component by hand and steps the language with text commands,
 * reading the index back through the runner's state and a stored preference. The second builds a
 * temporary content directory, loads a loading scene and then a game scene, and unloads the first.
 * It then checks that the singletons created there are still reachable and that a label in the
 * second scene carries its translated text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../services/TempEngine.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationInstall.h"
#include "platform/headless/ScriptRunner.h"
#include "game/MyDontDestroy.h"
#include "platform/widgets/TextLabel.h"
#include "services/MyAnalytics.h"
#include "services/ServicesInstall.h"

namespace {
TEST(LocalizationScript, LangStepsTheLanguageAndPrintStateShowsTheIndex) {
    TempEngine::Options options;
    options.language = "es";
    TempEngine test(options);
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60, output);
    AddLocalizationScriptCommands(runner);
    // The state command must cope with no database in the scene: the key then reads as null
    // instead of an index.
    EXPECT_TRUE(runner.State()["language"].is_null());
    test.scene->CreateRoot("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
    std::string error;
    // Spanish is index 7 of the nine languages, 0 to 8. Two steps forward go 7, 8, 0, and the step
    // back goes 0 to 8, so both ends of the wrap are covered.
    EXPECT_TRUE(runner.RunLine("expect state language 7", error)) << error;
    EXPECT_TRUE(runner.RunLine("lang next", error)) << error;
    EXPECT_TRUE(runner.RunLine("lang next", error)) << error;
    EXPECT_TRUE(runner.RunLine("expect state language 0", error)) << error;
    EXPECT_TRUE(runner.RunLine("lang prev", error)) << error;
    EXPECT_TRUE(runner.RunLine("expect pref GlobalLanguageNum 8", error)) << error;
    EXPECT_FALSE(runner.RunLine("lang 3", error));
    EXPECT_EQ(error, "lang next|prev");
}

// The scene entries as the scene files hold them; every root that moves
// itself out of its scene at creation must leave the next root's creation alone.
TEST(LocalizationScenes, TheSceneEntriesBuildAndTheTextsOutliveTheLoadingScene) {
    TempContent content;
    content.Copy(LocalizationDatabase::kFile);
    content.Copy("texts/StaticTexts.json");
    content.Copy("texts/LanguageLocalizationGame.json");
    content.Copy("settings/attribution.json");
    content.Write("scenes/Loading.json", R"({"roots": [
        {"name": "LocalizationDatabase", "components": [{"type": "LocalizationDatabase"}]},
        {"name": "MyAnalytics", "components": [{"type": "MyDontDestroy"}, {"type": "MyAnalytics"}]},
        {"name": "MyAttribution", "components": [{"type": "MyDontDestroy"}, {"type": "MyAttribution"}]},
        {"name": "MyInstallTracker", "components": [{"type": "MyDontDestroy"}, {"type": "MyInstallTracker"}]}]})");
    content.Write("scenes/Main1.json", R"({"roots": [
        {"name": "SettingsPanel", "children": [{"name": "TitleText", "components": [{"type": "TextLabel"}]}]},
        {"name": "LocalizationStaticText", "components": [{"type": "LocalizationStaticText"}]},
        {"name": "LanguageLocalizationGame", "components": [{"type": "LanguageLocalizationGame"}]}]})");
    TempEngine::Options options;
    options.content = content.path;
    options.language = "ru";
    TempEngine test(options);
    RegisterLocalizationTypes(test.engine->registry());
    RegisterServicesTypes(test.engine->registry());
    ProvideServicesSdks(*test.engine);
    test.engine->registry().Register<MyDontDestroy>();
    // Scene entries name their components by type string, so the types have to be registered
    // before this load.
    test.engine->SetActiveScene(test.engine->LoadScene("Loading"));
    test.engine->LoadSceneAsync("Main1");
    test.Frames(2);
    test.engine->SetActiveScene(test.engine->FindScene("Main1"));
    test.engine->UnloadSceneAsync("Loading");
    test.Frames(2);
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has at least one element.
    EXPECT_TRUE(test.Lines(LogLevel::Error).empty()) << test.Lines(LogLevel::Error).front();
    ASSERT_NE(LocalizationDatabase::Instance(), nullptr);
    EXPECT_NE(MyAnalytics::Instance(), nullptr);
    SceneObject* title = test.engine->FindObject("SettingsPanel/TitleText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<TextLabel>()->text, "НАСТРОЙКИ");
    EXPECT_EQ(test.FileLines("analytics.jsonl").size(), 1u);  // the activation
}
}  // namespace
