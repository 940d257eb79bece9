/*
 * Connects content delivery to the program: it registers the two chapter components, installs the
 * content host, and adds a content check and two state providers. The check works on the JSON
 * source files and collects its findings as texts, without building the scene. The providers work
 * on the running game instead, asking for its current objects at each call, and write a default
 * where an object is absent.
 */
#include "content/ContentInstall.h"

#include <fstream>
#include <set>

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/Chapter2Manager.h"
#include "content/Chapter2Story.h"
#include "content/ContentHost.h"
#include "content/LevelBundleTable.h"
#include "game/LevelManager.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"

using Json = nlohmann::json;

namespace {
constexpr const char* kChapterScene = "bundles/chapter2/Chapter2.json";

// Gives null for a file that cannot be opened and a discarded value for malformed JSON; callers
// need not tell them apart, since both fail is_object.
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return stream ? Json::parse(stream, nullptr, false) : Json();
}

// The talk's entries, found anywhere in the scene's tree.
void CollectStory(const Json& node, std::vector<const Json*>& stories) {
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array())
        for (const Json& component : node["components"])
            if (component.is_object() && component.value("type", "") == "Chapter2Story") stories.push_back(&component);
    if (node.contains("children") && node["children"].is_array())
        for (const Json& child : node["children"]) CollectStory(child, stories);
}

// The chapter's scene goes out in a bundle: it is checked here, where its
// texts are, since the game sees it only once downloaded.
void CheckChapterScene(const std::filesystem::path& content, std::vector<std::string>& errors) {
    Json scene = ReadJson(content / kChapterScene);
    if (!scene.is_object() || !scene.contains("roots") || !scene["roots"].is_array()) {
        errors.push_back(std::string(kChapterScene) + ": expected a scene {\"roots\": [...]}");
        return;
    }
    // ANNA is accepted even when the table lacks it. A table that cannot be read leaves ANNA as
    // the one known name, so the other entries of the talk are then reported.
    std::set<std::string> names{"ANNA"};
    Json table = ReadJson(content / LocalizationDatabase::kFile);
    for (const char* key : {"entries", "extraEntries"})
        if (table.is_object() && table.contains(key) && table[key].is_array())
            for (const Json& record : table[key])
                if (record.is_object() && record.value("name", Json()).is_string()) names.insert(record["name"].get<std::string>());
    // These point into scene, which must stay alive and unchanged until the loop below ends.
    std::vector<const Json*> stories;
    for (const Json& root : scene["roots"]) CollectStory(root, stories);
    // A wrong count is reported, but each story found is still checked.
    if (stories.size() != 1) errors.push_back(std::string(kChapterScene) + ": needs one Chapter2Story");
    for (const Json* story : stories) {
        // A missing list reads as an empty one and so fails the test below, as would 3 speakers
        // for 4 lines.
        Json speakers = story->value("speakers", Json::array());
        Json lines = story->value("lines", Json::array());
        if (!speakers.is_array() || !lines.is_array() || lines.empty() || speakers.size() != lines.size()) {
            errors.push_back(std::string(kChapterScene) + ": Chapter2Story: speakers and lines must be lists of one length");
            continue;
        }
        // dump writes the entry as JSON, so an entry that is not a text can be reported as well.
        for (const Json* list : {&speakers, &lines})
            for (const Json& entry : *list)
                if (!entry.is_string() || !names.contains(entry.get<std::string>()))
                    errors.push_back(std::string(kChapterScene) + ": Chapter2Story: " + entry.dump() + " is not in " +
                                     LocalizationDatabase::kFile);
    }
}

// Flat fields, so a script can expect each one.
void AddBundleState(Json& state) {
    ContentHost* host = ContentHost::Find();
    state["contentHost"] = host ? host->baseUrl() : "";
    Json stored = Json::array();
    // Stored bundles are found by their files and loaded ones by the level manager's list, so a
    // bundle can be in one list and not in the other.
    for (int bundle = 0; bundle < LevelBundleTable::kCount; ++bundle)
        if (BundleFiles::Exists(BundleFiles::LevelBundlePath(LevelBundleTable::Name(bundle))))
            stored.push_back(LevelBundleTable::Name(bundle));
    state["storedBundles"] = stored;
    LevelManager* levels = LevelManager::Find();
    Json loaded = Json::array();
    if (levels)
        for (const auto& bundle : levels->allBundles) loaded.push_back(bundle->name());
    state["loadedBundles"] = loaded;
    // && binds tighter than ?:, so the name is read only with both a manager and a current bundle.
    state["currentBundle"] = levels && levels->currentBundle ? levels->currentBundle->name() : "";
    state["levelTemplate"] = levels ? levels->currentTemplatePath() : "";
    state["bundlesAllLoaded"] = levels && levels->isAllLoaded;
    state["bundlesLowMemory"] = levels && levels->isLowMemory;
}

// The loader and the story are looked up separately, so either may be absent: without a loader the
// step reads "Closed" and the fill 0, and without a story the line is -1, which cannot be taken
// for index 0.
void AddChapterState(Json& state) {
    state["chapter2Stored"] = BundleFiles::Exists(BundleFiles::ChapterPath());
    Chapter2Manager* loader = Engine::Current().FindObjectOfType<Chapter2Manager>();
    state["chapter2Loader"] = loader ? Chapter2Manager::StepName(loader->step()) : "Closed";
    state["chapter2Fill"] = loader && loader->progressSlider ? loader->progressSlider->fillAmount : 0.0f;
    state["chapter2Caption"] = loader && loader->workDescriptionText ? loader->workDescriptionText->text : "";
    Chapter2Story* story = Engine::Current().FindObjectOfType<Chapter2Story>();
    state["chapter2SceneOpen"] = story != nullptr;
    state["chapter2Line"] = story ? story->lineIndex() : -1;
}
}  // namespace

// CheckChapterScene reads "speakers" and "lines" by these same names, so renaming either field
// means changing that check too.
void RegisterContentTypes(ComponentRegistry& registry) {
    registry.Register<Chapter2Manager>()
        .Field("progressSlider", &Chapter2Manager::progressSlider)
        .Field("workDescriptionText", &Chapter2Manager::workDescriptionText)
        .Field("connectionAnimator", &Chapter2Manager::connectionAnimator)
        .Field("connectionButton", &Chapter2Manager::connectionButton);
    registry.Register<Chapter2Story>()
        .Field("speakers", &Chapter2Story::speakers)
        .Field("lines", &Chapter2Story::lines)
        .Field("speakerText", &Chapter2Story::speakerText)
        .Field("lineText", &Chapter2Story::lineText)
        .Field("nextButton", &Chapter2Story::nextButton)
        .Field("talkPanel", &Chapter2Story::talkPanel)
        .Field("endPanel", &Chapter2Story::endPanel)
        .Field("homeButton", &Chapter2Story::homeButton);
}

void InstallContent(Installer& app) {
    RegisterContentTypes(app.engine().registry());
    ContentHost::Install(app);
    app.AddContentCheck(CheckChapterScene);
    app.AddScriptInstaller([](ScriptRunner& runner) {
        runner.AddStateProvider(AddBundleState);
        runner.AddStateProvider(AddChapterState);
    });
}
