#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "content/BundleDownload.h"
#include "game/base/Manager.h"

class Animator;
class BundleLoad;
class Button;
class Image;
class TextLabel;
struct AsyncOperation;

// The chapter-2 loader screen: fetches the chapter's bundle with a progress
// bar (or takes the stored one), keeps it, and opens the chapter's scene in
// place of the game. A failed download shows the connection panel, whose
// button tries again.
class Chapter2Manager : public Manager<Chapter2Manager, SingletonKind::EnableOnlyLogged> {
    TENDRELL_COMPONENT(Chapter2Manager)
public:
    static constexpr const char* kLoaderScene = "Chapter2Loader";
    static constexpr const char* kBundle = "chapter2";

    enum class Step { Idle, Download, Prepare, Loading, Opened, Failed };

    BundleLoad* currentBundle = nullptr;  // kept for its name's sake: nothing reads it
    Image* progressSlider = nullptr;
    TextLabel* workDescriptionText = nullptr;
    Animator* connectionAnimator = nullptr;
    Button* connectionButton = nullptr;
    // The chapter's download address, filled from the content host at the
    // first frame (one per engine: a member, not a static).
    std::array<std::string, 1> toLoadUrls;

    Chapter2Manager();
    ~Chapter2Manager() override;

    // Opens the loader screen over the game.
    static void OpenLoaderScreen();
    void TryLoadChapter2();
    Step step() const { return step_; }
    static const char* StepName(Step step);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartDownload();
    void AfterDownload();
    void Prepare();
    void Open(const std::string& sceneName);
    void Fail();
    void SetCaption(const char* entry);
    void SetFill(float progress);

    Step step_ = Step::Idle;
    std::filesystem::path path_;
    std::unique_ptr<BundleDownload> download_;
    std::shared_ptr<AsyncOperation> sceneLoad_;
};
