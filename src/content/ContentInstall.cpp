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
Json BundleState() {
    Json state = Json::object();
    ContentHost* host = ContentHost::Find();
    state["host"] = host ? host->baseUrl() : "";
    Json stored = Json::array();
    for (int bundle = 0; bundle < LevelBundleTable::kCount; ++bundle)
        if (BundleFiles::Exists(BundleFiles::LevelBundlePath(LevelBundleTable::Name(bundle))))
            stored.push_back(LevelBundleTable::Name(bundle));
    state["stored"] = stored;
    LevelManager* levels = LevelManager::Find();
    Json loaded = Json::array();
    if (levels)
        for (const auto& bundle : levels->allBundles) loaded.push_back(bundle->name());
    state["loaded"] = loaded;
    state["current"] = levels && levels->currentBundle ? levels->currentBundle->name() : "";
    state["ignoreId"] = levels ? levels->ignoreId : -1;
    state["isAllLoaded"] = levels && levels->isAllLoaded;
    state["isLowMemory"] = levels && levels->isLowMemory;
    return state;
}

Json ChapterState() {
    Json state = Json::object();
    state["stored"] = BundleFiles::Exists(BundleFiles::ChapterPath());
    Chapter2Manager* loader = Engine::Current().FindObjectOfType<Chapter2Manager>();
    state["loader"] = loader ? Chapter2Manager::StepName(loader->step()) : "Closed";
    state["fill"] = loader && loader->progressSlider ? loader->progressSlider->fillAmount : 0.0f;
    state["caption"] = loader && loader->workDescriptionText ? loader->workDescriptionText->text : "";
    Chapter2Story* story = Engine::Current().FindObjectOfType<Chapter2Story>();
    state["sceneOpen"] = story != nullptr;
    state["line"] = story ? story->lineIndex() : -1;
    return state;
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
        runner.AddStateField("bundles", BundleState);
        runner.AddStateField("chapter2", ChapterState);
    });
}
