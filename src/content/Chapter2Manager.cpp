/*
 * Runs the chapter loader as a small state machine. TryLoadChapter2 goes to Prepare when a stored
 * file exists and to StartDownload otherwise; OnFrame then polls the download and moves on to
 * Prepare or Fail. Prepare opens the bundle and registers its scene, and Open loads that scene and
 * unloads the ones it replaces. A stored file that cannot be used leads back to StartDownload,
 * while a failed download waits for the connection button.
 */
#include "content/Chapter2Manager.h"

#include <algorithm>

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/ContentHost.h"
#include "game/LevelManager.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationStaticText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"

namespace {
// The bar is full when the platform reports 90 %.
constexpr float kFullAt = 0.9f;
}  // namespace

Chapter2Manager::Chapter2Manager() = default;
Chapter2Manager::~Chapter2Manager() = default;

const char* Chapter2Manager::StepName(Step step) {
    switch (step) {
        case Step::Idle: return "Idle";
        case Step::Download: return "Download";
        case Step::Prepare: return "Prepare";
        case Step::Loading: return "Loading";
        case Step::Opened: return "Opened";
        case Step::Failed: return "Failed";
    }
    return "Idle";
}

void Chapter2Manager::OpenLoaderScreen() {
    // A loader scene that is already there is left as it is, so repeated calls do not stack a
    // second one.
    if (Engine::Current().FindScene(kLoaderScene)) return;
    Engine::Current().LoadSceneAsync(kLoaderScene);
}

void Chapter2Manager::OnFirstFrame() {
    if (ContentHost* host = ContentHost::Find()) toLoadUrls[0] = host->Url(kBundle);
    if (LocalizationStaticText* texts = LocalizationStaticText::Instance()) texts->ApplyLocalization();
    TryLoadChapter2();
    if (connectionAnimator) connectionAnimator->SetBool("IsShow", false);
    if (!connectionButton) return;
    // Clearing first leaves exactly one handler, so a press starts one attempt.
    connectionButton->onClick.RemoveAllListeners();
    connectionButton->onClick.AddListener([this] {
        if (connectionAnimator) connectionAnimator->SetBool("IsShow", false);
        TryLoadChapter2();
    });
}

void Chapter2Manager::TryLoadChapter2() {
    // A press while work is under way is ignored; otherwise it would replace the running download_
    // or load the scene twice. Failed passes, which is what lets the button retry.
    if (step_ == Step::Download || step_ == Step::Prepare || step_ == Step::Loading) return;
    path_ = BundleFiles::ChapterPath();
    Log::Info("tempPath " + path_.string());
    // A stored file skips the network here; whether it is usable is decided in Prepare.
    if (BundleFiles::Exists(path_)) {
        Prepare();
        return;
    }
    StartDownload();
}

void Chapter2Manager::StartDownload() {
    Log::Info("File not exist at " + path_.string());
    SetCaption("DOWNLOADCHAPTER2");
    SetFill(0.0f);
    step_ = Step::Download;
    download_ = std::make_unique<BundleDownload>();
    download_->requireNetworkAtEnd = true;
    // When Start refuses, Fail moves the step on from Download, so OnFrame does not poll a
    // download that has been dropped.
    if (!download_->Start(kBundle, path_)) Fail();
}

void Chapter2Manager::OnFrame() {
    if (step_ == Step::Download) {
        SetFill(download_->progress());
        // AfterDownload destroys download_, so nothing after this call in the frame may use it.
        if (download_->Poll()) AfterDownload();
    } else if (step_ == Step::Loading && sceneLoad_) {
        SetFill(sceneLoad_->progress);
    }
}

void Chapter2Manager::AfterDownload() {
    // The result is read before the reset that destroys it.
    bool stored = download_->succeeded();
    download_.reset();
    if (!stored) {
        Fail();
        return;
    }
    Prepare();
}

void Chapter2Manager::Prepare() {
    step_ = Step::Prepare;
    if (LevelManager* levels = LevelManager::Find()) levels->UnloadAllBundles();
    SetCaption("PREPARECHAPTER2");
    std::string error;
    // Three failures share the path at the end: Open returns null, the bundle has no scene, or
    // PrepareScene refuses the entry. Each sets error, which the warning prints.
    std::unique_ptr<BundleLoad> bundle = BundleLoad::Open(kBundle, path_, error);
    std::string entry = bundle ? bundle->FirstScenePath() : "";
    if (bundle && entry.empty()) error = "it holds no scene";
    std::string sceneName;
    if (bundle && !entry.empty() && bundle->PrepareScene(entry, sceneName, error)) {
        SetFill(1.0f);
        Log::Info("Loaded bundle " + bundle->name() + " from " + path_.string());
        // The bundle is a local and is released when this method returns. The scene still loads,
        // because its registered builder keeps its own copy of the document.
        Open(sceneName);
        return;
    }
    // A stored chapter that does not load is fetched again.
    Log::Warning("The stored chapter 2 is not used (" + error + "); it is deleted and fetched again");
    // Removed before the new download starts, so if that download fails, a retry finds no file and
    // fetches again instead of opening the bad one.
    BundleFiles::Discard(path_);
    StartDownload();
}

void Chapter2Manager::Open(const std::string& sceneName) {
    step_ = Step::Loading;
    SetCaption("LOADINGCHAPTER2");
    SetFill(0.0f);
    Engine& engine = Engine::Current();
    sceneLoad_ = engine.LoadSceneAsync(sceneName);
    // The chapter replaces every scene that is open now, this loader's with them.
    std::vector<std::string> replaced;
    // Names are kept rather than pointers, since a scene may be gone by the time the load
    // completes.
    for (Scene* scene : engine.loadedScenes()) replaced.push_back(scene->name());
    // Captures no this, because the loader's own scene is among those unloaded. The chapter is
    // made active before the others go, so the active scene is not one being removed.
    sceneLoad_->completed.push_back([sceneName, replaced] {
        Engine& current = Engine::Current();
        if (Scene* chapter = current.FindScene(sceneName)) current.SetActiveScene(chapter);
        for (const std::string& name : replaced) current.UnloadSceneAsync(name);
    });
}

void Chapter2Manager::Fail() {
    step_ = Step::Failed;
    download_.reset();
    if (connectionAnimator) connectionAnimator->SetBool("IsShow", true);
}

void Chapter2Manager::SetCaption(const char* entry) {
    if (!workDescriptionText) return;
    const LocalizationData* text = LocalizationDatabase::Instance() ? LocalizationDatabase::Instance()->Find(entry) : nullptr;
    // A missing table or entry shows the entry name itself rather than an empty caption.
    workDescriptionText->text = text ? text->GetString() : entry;
}

void Chapter2Manager::SetFill(float progress) {
    // Progress 0.45 fills half the bar, and 0.9 or more fills it; the clamp cuts 1.0 / 0.9, about
    // 1.11, back to 1. Downloads and scene loads share this scale.
    if (progressSlider) progressSlider->fillAmount = std::clamp(progress / kFullAt, 0.0f, 1.0f);
}
