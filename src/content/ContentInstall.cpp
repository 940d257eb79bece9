#include "content/ContentInstall.h"

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/Chapter2Manager.h"
#include "content/Chapter2Story.h"
#include "content/ContentHost.h"
#include "content/LevelBundleTable.h"
#include "game/LevelManager.h"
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
// Flat fields, so a script can expect each one.
void AddBundleState(Json& state) {
    ContentHost* host = ContentHost::Find();
    state["contentHost"] = host ? host->baseUrl() : "";
    Json stored = Json::array();
    for (int bundle = 0; bundle < LevelBundleTable::kCount; ++bundle)
        if (BundleFiles::Exists(BundleFiles::LevelBundlePath(LevelBundleTable::Name(bundle))))
            stored.push_back(LevelBundleTable::Name(bundle));
    state["storedBundles"] = stored;
    LevelManager* levels = LevelManager::Find();
    Json loaded = Json::array();
    if (levels)
        for (const auto& bundle : levels->allBundles) loaded.push_back(bundle->name());
    state["loadedBundles"] = loaded;
    state["currentBundle"] = levels && levels->currentBundle ? levels->currentBundle->name() : "";
    state["bundlesAllLoaded"] = levels && levels->isAllLoaded;
    state["bundlesLowMemory"] = levels && levels->isLowMemory;
}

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
    app.AddScriptInstaller([](ScriptRunner& runner) {
        runner.AddStateProvider(AddBundleState);
        runner.AddStateProvider(AddChapterState);
    });
}
