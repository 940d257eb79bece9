// Every text of the game, in each of the nine languages, laid out in the
// label that shows it: the label's font, size and box from the real game
// scene, through the real text layout and the game's font files. A text must
// fit its box (shrinking no further than the label allows), keep its words
// whole, end no paragraph on a lone character and stay clear of the buttons
// beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "home/DecorItemUI.h"
#include "localization/LabelIndex.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/LabelText.h"
#include "platform/render/TextLayout.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"
#include "ui/PlayFixture.h"
#include "ui/UiFactory.h"
#include "wardrobe/SkinUI.h"

namespace {
using Json = nlohmann::json;

constexpr int kLanguages = 9;
const char* const kLanguageNames[kLanguages] = {"en", "ja", "ru", "zh-Hans", "zh-Hant", "fr", "de", "es", "ko"};
// The canvas as it is drawn: on a phone (1080 wide) and in the 600-pixel
// window of the desktop build, where hinting rounds every glyph anew.
constexpr float kScales[] = {1.0f, 600.0f / UiRect::kCanvasWidth};
// The longest baby name the naming window takes, in wide letters.
const std::string kLongBabyName = "WWWWWWWWWWWW";
// A number as wide as the game shows in "@".
const std::string kWideNumber = "88";
constexpr double kLoadingSeconds = 3.5;  // the loading bar fills in 2.4 seconds

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string PathOf(const SceneObject& object) {
    return object.parent() ? object.parent()->name() + "/" + object.name() : object.name();
}

// The widgets of an authored scene without its behaviour or its 3D set:
// rectangles, canvases, labels, images and buttons.
Json Widgets(const Json& node) {
    static const std::set<std::string> kKept = {"UiRect", "Canvas", "TextLabel", "Image", "Button"};
    Json copy = Json::object();
    copy["name"] = node.value("name", "");
    if (node.contains("active")) copy["active"] = node["active"];
    copy["components"] = Json::array();
    for (const Json& component : node.value("components", Json::array()))
        if (component.is_object() && kKept.contains(component.value("type", "")))
            copy["components"].push_back(component);
    copy["children"] = Json::array();
    for (const Json& child : node.value("children", Json::array()))
        if (child.is_object() && !child.contains("template")) copy["children"].push_back(Widgets(child));
    return copy;
}

// Whether a sibling covers the same rectangle: one of a stack of pages or
// windows, shown one at a time.
bool HasTwin(const SceneObject& object) {
    const auto* rect = object.GetComponent<UiRect>();
    if (!rect || !object.parent()) return false;
    Rect own = rect->CanvasRect();
    for (const auto& sibling : object.parent()->children()) {
        const auto* other = sibling->GetComponent<UiRect>();
        if (sibling.get() == &object || !other) continue;
        Rect theirs = other->CanvasRect();
        if (std::abs(theirs.x - own.x) < 0.5f && std::abs(theirs.y - own.y) < 0.5f &&
            std::abs(theirs.width - own.width) < 0.5f && std::abs(theirs.height - own.height) < 0.5f)
            return true;
    }
    return false;
}

// The window or page a label belongs to: the buttons beside it are there.
const SceneObject& WindowOf(const SceneObject& label) {
    const SceneObject* current = label.parent() ? label.parent() : &label;
    while (current->parent() && !current->parent()->GetComponent<Canvas>() && !HasTwin(*current))
        current = current->parent();
    return *current;
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts_.Font(FontFamily::Latin, false, 24) || !fonts_.Font(FontFamily::Japanese, false, 24))
            GTEST_SKIP() << "the game's fonts are not installed (tools/install-deps.sh)";
        Use(0);
    }
    void Use(int language) {
        language_ = language;
        LocalizationDatabase::SetGlobalLanguageNum(language_);
        LocalizationDatabase::OnLanguageChange();
        ReadEntries();
    }
    // Past the loading screen, into the game scene with the HUD and its windows.
    void EnterGame() {
        play_.Wait(kLoadingSeconds);
        labels_ = std::make_unique<LabelIndex>(play_.app->engine());
        drawOrder_.clear();
    }
    // The first object of the scenes at this path ("Parent/Name").
    SceneObject& Named(const std::string& path) {
        SceneObject* found = nullptr;
        play_.app->engine().ForEachObject([&](SceneObject& object) {
            if (!found && PathOf(object) == path) found = &object;
        });
        TENDRELL_ASSERT(found, "the game scene has no such object");
        return *found;
    }
    // One cell of each shop, as the shops lay them out once their items are known.
    void AddShopCells() {
        SceneObject& grid = Named("SkinShopPanel/Cells");
        UiFactory::Node(grid, "TextFitCell", {0, 0, ShopCell::kWidth, ShopCell::kHeight})
            .AddComponent<SkinUI>()
            ->Build();
        // A cell builds its widgets when it first becomes active: under the shop's nearest active ancestor.
        SceneObject* shop = &Named("DecorShop/DecorContent");
        while (!shop->activeInHierarchy() && shop->parent()) shop = shop->parent();
        SceneObject* decor = play_.app->engine().templates().Instantiate("UI/DecorItemCell", shop);
        ASSERT_TRUE(decor && decor->GetComponent<DecorItemUI>());
        labels_ = std::make_unique<LabelIndex>(play_.app->engine());
        drawOrder_.clear();
    }
    // The widgets of an authored scene that the game loads later (the second
    // chapter's), beside the game scene, with the static texts applied.
    void AddAuthoredScene(const std::filesystem::path& relative) {
        Engine& engine = play_.app->engine();
        Json document = ReadJson(TestEngine::AssetsDirectory() / relative);
        ASSERT_TRUE(document.is_object() && document.contains("roots")) << relative;
        Json roots = Json::array();
        for (const Json& root : document["roots"]) roots.push_back(Widgets(root));
        std::vector<std::unique_ptr<SceneObject>> built;
        std::string error;
        ASSERT_TRUE(engine.templates().BuildSceneRoots(Json{{"roots", roots}}, relative.string(), built, error))
            << error;
        Scene* scene = engine.CreateScene(relative.stem().string());
        for (auto& root : built) scene->AddRoot(std::move(root));
        LocalizationDatabase::OnLanguageChange();
        labels_ = std::make_unique<LabelIndex>(engine);
        drawOrder_.clear();
    }
    // Every label the scenes hold now, with the text it shows.
    void CheckSceneLabels() {
        play_.app->engine().ForEachObject([&](SceneObject& object) {
            const auto* label = object.GetComponent<TextLabel>();
            if (!label || label->text.empty() || !seen_.insert(label).second) return;
            auto named = entryOfText_.find(label->text);
            Check(named != entryOfText_.end() ? named->second : "\"" + label->text + "\"", label->text, *label);
        });
    }

    // The named texts of the text table, by name and by their text in this language.
    void ReadEntries() {
        Json table = ReadJson(TestEngine::AssetsDirectory() / LocalizationDatabase::kFile);
        for (const char* list : {"entries", "extraEntries"})
            for (const Json& entry : table.value(list, Json::array())) {
                const Json& locals = entry.value("locals", Json::array());
                if (!entry.contains("name") || locals.size() != kLanguages) continue;
                std::string text = locals[static_cast<std::size_t>(language_)].get<std::string>();
                entries_[entry["name"].get<std::string>()] = text;
                if (!text.empty()) entryOfText_.emplace(text, entry["name"].get<std::string>());
            }
    }

    // Lays text out in label as the renderer would and records what is wrong.
    void Check(const std::string& key, const std::string& text, const TextLabel& label) {
        if (text.empty()) return;
        ++checked_;
        const SceneObject& object = label.sceneObject();
        const auto* rect = object.GetComponent<UiRect>();
        if (!rect) return Fail(key, object, "has no rectangle");
        Rect box = rect->CanvasRect();
        for (float scale : kScales) {
            Rect pixels{box.x * scale, box.y * scale, box.width * scale, box.height * scale};
            TextLayout::Style style = LabelText::StyleOf(label, pixels, glm::vec2(1.0f), scale, language_);
            TextLayout::Image image = layout_.Measure(text, style);
            std::ostringstream at;
            at << " at " << style.pixelSize << " px (scale " << scale << ", shrunk to " << image.pixelSize << ", "
               << image.lines << " lines of at most " << image.width << " x " << image.height << " in "
               << style.maxWidth << " x " << style.maxHeight << "): \"" << text << "\"";
            if (!image.fits) return Fail(key, object, "overflows its box" + at.str());
            if (image.brokenWord) return Fail(key, object, "cuts a word between its letters" + at.str());
            if (image.loneLastCharacter)
                return Fail(key, object, "leaves one character alone on its last line" + at.str());
            glm::vec2 place = LabelText::Place(label, pixels, static_cast<float>(image.width),
                                               static_cast<float>(image.height), image.fits);
            Rect ink{place.x / scale, place.y / scale, image.width / scale, image.height / scale};
            if (std::string under = ButtonUnder(object, box, ink); !under.empty())
                return Fail(key, object, "runs under " + under + at.str());
        }
    }

    // A button of the label's window drawn over its text, other than the one it captions.
    std::string ButtonUnder(const SceneObject& labelObject, const Rect& box, const Rect& ink) {
        std::vector<Button*> buttons;
        WindowOf(labelObject).GetComponentsInChildren(buttons, true);
        for (const Button* button : buttons) {
            const SceneObject& buttonObject = button->sceneObject();
            bool captions = false;
            for (const SceneObject* up = &labelObject; up; up = up->parent()) captions |= up == &buttonObject;
            const auto* rect = buttonObject.GetComponent<UiRect>();
            if (captions || !rect) continue;
            Rect area = rect->CanvasRect();
            if (Inside(box, area)) continue;  // a caption laid over its button
            if (Overlaps(ink, area) && DrawOrder(buttonObject) > DrawOrder(labelObject)) return buttonObject.name();
        }
        return "";
    }

    // Objects draw in the scenes' depth-first order: a later one covers an earlier one.
    int DrawOrder(const SceneObject& object) {
        if (drawOrder_.empty()) {
            int next = 0;
            play_.app->engine().ForEachObject([&](SceneObject& each) { drawOrder_[&each] = next++; });
        }
        auto found = drawOrder_.find(&object);
        return found == drawOrder_.end() ? -1 : found->second;
    }

    void Fail(const std::string& key, const SceneObject& label, const std::string& what) {
        problems_.push_back(std::string(kLanguageNames[language_]) + " " + key + " in " + PathOf(label) + " " + what);
    }

    // Every label that the path names; a path that names none is a fault of this table.
    std::vector<TextLabel*> Labels(const std::string& path) {
        std::vector<TextLabel*> found = labels_->Find(path);
        if (found.empty()) ADD_FAILURE() << "no label " << path << " in the game scene";
        return found;
    }
    void CheckIn(const std::string& path, const std::string& key, const std::string& text) {
        for (TextLabel* label : Labels(path)) Check(key, text, *label);
    }

    void Report() {
        EXPECT_GT(checked_, 0);
        std::ostringstream all;
        for (std::size_t i = 0; i < problems_.size() && i < 60; ++i) all << "\n  " << problems_[i];
        EXPECT_TRUE(problems_.empty()) << problems_.size() << " texts do not fit in " << kLanguageNames[language_]
                                       << ":" << all.str();
    }

    PlayFixture play_;
    FontLibrary fonts_{TestEngine::AssetsDirectory() / "fonts.json"};
    TextLayout layout_{fonts_};
    int language_ = 0;
    std::unique_ptr<LabelIndex> labels_;
    std::map<std::string, std::string> entries_;
    std::multimap<std::string, std::string> entryOfText_;
    std::vector<std::string> problems_;
    std::set<const TextLabel*> seen_;
    std::map<const SceneObject*, int> drawOrder_;
    int checked_ = 0;
};

class TextFitTest : public TextFit, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TextFit::SetUp();
        if (!IsSkipped()) Use(GetParam());
    }
};

// Every label as the scene shows it in this language: the static texts, the
// language's name, and whatever the windows wrote when they were built.
TEST_P(TextFitTest, EveryLabelOfTheScenesFitsInItsLanguage) {
    CheckSceneLabels();  // the loading screen and the consent pages
    EnterGame();
    CheckSceneLabels();
    Report();
}

// The texts the windows write into their labels when they open.
TEST_P(TextFitTest, TextsTheWindowsWriteFitTheirLabels) {
    EnterGame();
    AddShopCells();
    struct Filled {
        const char* entry;
        const char* label;
    };
    const Filled filled[] = {
        {"WEEKCOMPLETE", "WeekRewardPanel/WeekText"},
        {"ITSABOY", "BabyNamePanel/GenderText"},
        {"ITSAGIRL", "BabyNamePanel/GenderText"},
        {"SPECIALGIFT", "GiftOfferPanel/InfoText"},
        {"UNLOCKSPECIALSCENE", "SpecialLevelOfferPanel/InfoText"},
        {"CLASSIC", "StyleText"},
        {"BOHEMIAN", "StyleText"},
        {"MODERN", "StyleText"},
        {"CLASSICLEVEL", "StyleInfoText"},
        {"BOHEMIANLEVEL", "StyleInfoText"},
        {"MODERNLEVEL", "StyleInfoText"},
        {"SELECT", "SelectText"},
        {"BUY", "BuyButton/BuyButtonText"},
        {"SELECT", "SelectButton/SelectButtonText"},
        {"GAMEOVERMOOD", "GameOverPanel/CauseText"},
        {"GAMEOVERHEALTH", "GameOverPanel/CauseText"},
        {"GAMEOVERMORALITY", "GameOverPanel/CauseText"},
        {"VIDEONOTREADY", "Toast/ToastText"},
        {"VIDEOFAILED", "Toast/ToastText"},
        {"VIDEOCLOSEDEARLY", "Toast/ToastText"},
    };
    for (const Filled& text : filled) CheckIn(text.label, text.entry, Replace(entries_[text.entry], "@", kWideNumber));
    // Two bars out at once, one line each; the widest change a bar can float.
    CheckIn("GameOverPanel/CauseText", "GAMEOVERMOOD+GAMEOVERHEALTH",
            entries_["GAMEOVERMOOD"] + "\n" + entries_["GAMEOVERHEALTH"]);
    CheckIn("MotherMoodDelta/MotherMoodDeltaText", "-150", "-150");
    CheckIn("MoneyDelta/MoneyDeltaText", "-2500", "-2500");
    // The titles of the bonus chains, as the special offer names them.
    for (const char* title :
         {"KICKSHANAOUT", "CARCHASE", "FINDOUTWHATHAPPENED", "MORETIMEWITHHENRY", "CATCHUPWITHJIM", "CONFRONTTHEM",
          "FLIRT", "PACKAGUN", "HELPCONRADFINDJIM", "INVESTIGATEHANS", "LULLANOXSPECIAL"})
        CheckIn("SpecialLevelOfferPanel/LevelNameText", title, entries_[title]);
    // The rooms, as the decoration shop titles them and the chooser names them.
    for (const char* room : {"LIVINGROOM", "KITCHEN", "BEDROOM", "BATHROOM", "CARUPGRADE"}) {
        CheckIn("DecorTitleText", room, entries_[room]);
        CheckIn("LocationText", room, entries_[room]);
    }
    // The decoration items, each named on its cell.
    for (const auto& [name, text] : entries_)
        for (const char* room : {"Living_", "Kitchen_", "Bed_", "Bath_", "Car_"})
            if (name.rfind(room, 0) == 0) CheckIn("DescriptionText", name, text);
    // The house ad's overlay, in the player's language, while a video plays.
    play_.Run("ads loaded");
    play_.Run("ads request");
    labels_ = std::make_unique<LabelIndex>(play_.app->engine());
    drawOrder_.clear();
    CheckIn("Caption", "ADWATCHTOEND", entries_["ADWATCHTOEND"]);
    CheckIn("HouseAdCountdown", "ADREWARDIN", Replace(entries_["ADREWARDIN"], "@", kWideNumber));
    play_.Run("ads close");
    // The wardrobe's items, named under the stage.
    for (const auto& file : std::filesystem::directory_iterator(TestEngine::AssetsDirectory() / "wardrobe/items")) {
        Json item = ReadJson(file.path());
        const Json& names = item.is_object() ? item.value("names", Json::array()) : Json::array();
        if (names.size() == kLanguages)
            CheckIn("SkinShopPanel/ItemNameText", file.path().stem().string(),
                    names[static_cast<std::size_t>(language_)].get<std::string>());
    }
    Report();
}

// Every story text of every day, in the talk, question and result labels.
TEST_P(TextFitTest, StoryTextsFitTheTalkQuestionAndResultLabels) {
    EnterGame();
    struct Field {
        const char* field;
        const char* label;
    };
    const Field day[] = {
        {"newDialogTexts", "DialogPanel/DialogText"},
        {"newDialogPersonNameTexts", "DialogPanel/DialogNameText"},
        {"newThoughtTexts", "ThoughtPanel/ThoughtText"},
        {"newThoughtPersonNameTexts", "ThoughtPanel/ThoughtNameText"},
        {"newQuestionTexts", "QuestionPanel/QuestionText"},
        {"newQuestionPersonNameTexts", "QuestionPanel/QuestionNameText"},
    };
    const Field option[] = {
        {"newResultTexts", "ResultPanel/ResultText"},
        {"newResultPersonNameTexts", "ResultPanel/ResultNameText"},
    };
    auto text = [&](const Json& record, const char* field) {
        const Json& list = record.value(field, Json::array());
        if (list.size() != kLanguages || !list[static_cast<std::size_t>(language_)].is_string()) return std::string();
        return Replace(list[static_cast<std::size_t>(language_)].get<std::string>(), "[Baby name]", kLongBabyName);
    };
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(TestEngine::AssetsDirectory() / "story/levels"))
        files.push_back(file.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        Json level = ReadJson(file);
        if (!level.is_object()) {
            ADD_FAILURE() << file << " is not a story record";
            continue;
        }
        std::string where = file.stem().string();
        for (const Field& field : day) CheckIn(field.label, where + "." + field.field, text(level, field.field));
        const Json& options = level.value("options", Json::array());
        for (std::size_t i = 0; i < options.size(); ++i) {
            std::string at = where + ".options[" + std::to_string(i) + "]";
            // The third answer is the rewarded one, on the gold button beside its video mark.
            const char* button = i == 2 ? "OptionRVButton/OptionRVButtonText" : "Option1Button/Option1ButtonText";
            CheckIn(button, at + ".newOptionTexts", text(options[i], "newOptionTexts"));
            for (const Field& field : option)
                CheckIn(field.label, at + "." + field.field, text(options[i], field.field));
        }
    }
    Report();
}

// The loading screen's title words and the labels of the game's own second
// mechanism, in its eight languages (shown with the fonts of the nearest of the nine).
TEST_F(TextFit, TheLabelsOfTheEightLanguageMechanismFitInEachOfItsLanguages) {
    const int fontLanguage[] = {0, 3, 5, 6, 0, 2, 7, 0};  // English, Chinese, ..., Portuguese
    bool entered = false;
    for (const char* file : {"texts/LanguageLocalizationLoading.json", "texts/LanguageLocalizationGame.json"}) {
        Json document = ReadJson(TestEngine::AssetsDirectory() / file);
        const Json& names = document.value("languages", Json::array());
        // The loading screen is there before the game scene, the game's labels after it.
        if (std::string(file).find("Game") != std::string::npos && !entered) {
            EnterGame();
            entered = true;
        }
        labels_ = std::make_unique<LabelIndex>(play_.app->engine());
        for (const char* group : {"gameName", "autoclick"}) {
            if (!document.contains(group) || !document[group].is_object()) continue;
            for (const auto& [word, data] : document[group].items()) {
                const Json& texts = data["languageData"].value("texts", Json::array());
                for (const Json& target : data.value("textData", Json::array()))
                    for (std::size_t i = 0; i < texts.size() && i < names.size(); ++i) {
                        language_ = fontLanguage[std::min<std::size_t>(i, 7)];
                        std::vector<TextLabel*> found = labels_->Find(target.value("label", ""));
                        // The development autoclicker's labels are in no scene of the game.
                        if (found.empty() && !entered) ADD_FAILURE() << "no label " << target.value("label", "");
                        for (TextLabel* label : found)
                            Check(names[i].get<std::string>() + " " + word, texts[i].get<std::string>(), *label);
                    }
            }
        }
    }
    Report();
}

// The second chapter: its loader and its talk, with the texts code writes there.
TEST_P(TextFitTest, TheSecondChapterFitsItsLabels) {
    EnterGame();
    AddAuthoredScene("scenes/Chapter2Loader.json");
    AddAuthoredScene("bundles/chapter2/Chapter2.json");
    ASSERT_EQ(labels_->FindFirst("Chapter2Loader/TitleText")->text, entries_["CHAPTER2"]) << "static texts applied";
    CheckSceneLabels();
    for (const char* step : {"DOWNLOADCHAPTER2", "PREPARECHAPTER2", "LOADINGCHAPTER2"})
        CheckIn("Chapter2Loader/WorkDescriptionText", step, entries_[step]);
    for (const char* speaker : {"ANNA", "CH2_HENRY", "CH2_DRROSE"})
        CheckIn("TalkPanel/SpeakerText", speaker, entries_[speaker]);
    for (int line = 1; line <= 7; ++line) {
        std::string name = "CH2_LINE" + std::to_string(line);
        CheckIn("TalkPanel/LineText", name, Replace(entries_[name], "[Baby name]", kLongBabyName));
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Range(0, kLanguages), [](const auto& test) {
    std::string name = kLanguageNames[test.param];
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
});

}  // namespace
