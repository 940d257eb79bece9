#pragma once

#include <memory>

#include "content/BundleDownload.h"

class LevelManager;

// The download-all run of the level manager, stepped once per frame: fetches
// and stores every level bundle that is not stored yet (except the one the
// needed-bundle run took). It loads nothing into the level list.
class DownloadAllRoutine {
public:
    explicit DownloadAllRoutine(LevelManager& levels);
    // One frame's work; true when the run has ended.
    bool Step();

private:
    // Starts the next missing bundle's download; false when none is left.
    bool StartNext();

    LevelManager& levels_;
    int next_ = 0;
    std::unique_ptr<BundleDownload> download_;
};
