#pragma once

#include <filesystem>
#include <memory>

#include "content/BundleDownload.h"

class BundleLoad;
class LevelManager;

// The needed-bundle run of the level manager, stepped once per frame: picks
// the bundle for the saved level, loads it from its stored file or fetches it,
// then puts its twelve templates into the level list, one per frame.
class NeededBundleRoutine {
public:
    explicit NeededBundleRoutine(LevelManager& levels) : levels_(levels) {}
    // The loading part alone, with a loaded bundle or with none (then it downloads).
    NeededBundleRoutine(LevelManager& levels, std::shared_ptr<BundleLoad> bundle, int id,
                        std::filesystem::path tempPath, int count);

    // One frame's work; true when the run has ended.
    bool Step();

private:
    enum class Phase { Choose, Download, Templates, Done };
    void Choose();
    void Body(std::shared_ptr<BundleLoad> bundle);
    void AfterDownload();
    void NextTemplate();

    LevelManager& levels_;
    Phase phase_ = Phase::Choose;
    int id_ = -1;
    int count_ = 0;
    int next_ = 0;
    std::filesystem::path path_;
    BundleDownload download_;
    std::shared_ptr<BundleLoad> bundle_;
};
