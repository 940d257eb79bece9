/*
 * Stores missing bundles one at a time over many frames. Step waits for the running download,
 * drops it and asks StartNext for another; when there is none it sets isAllLoaded and ends the
 * run. The position in the table is kept between calls, so no bundle is visited twice.
 */
#include "content/DownloadAllRoutine.h"

#include "content/BundleFiles.h"
#include "content/LevelBundleTable.h"
#include "game/LevelManager.h"
#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

DownloadAllRoutine::DownloadAllRoutine(LevelManager& levels) : levels_(levels) {
    Log::Info("Current level: " + std::to_string(Engine::Current().preferences().GetInt(SaveKeys::currentLevel, 0)));
}

bool DownloadAllRoutine::Step() {
    if (download_ && !download_->Poll()) return false;
    download_.reset();
    if (StartNext()) return false;
    levels_.isAllLoaded = true;
    return true;
}

bool DownloadAllRoutine::StartNext() {
    for (; next_ < LevelBundleTable::kCount; ++next_) {
        if (next_ == levels_.ignoreId) continue;
        std::string name = LevelBundleTable::Name(next_);
        std::filesystem::path path = BundleFiles::LevelBundlePath(name);
        Log::Info("count: " + std::to_string(LevelBundleTable::FirstLevel(next_)) + ", ignoreId " + std::to_string(next_));
        Log::Info("data " + name);
        Log::Info("tempPath " + path.string());
        if (BundleFiles::Exists(path)) continue;
        Log::Info("File not exist at " + path.string());
        download_ = std::make_unique<BundleDownload>();
        bool started = download_->Start(name, path);
        // Moving on before the result is looked at means a download that cannot start is passed
        // over, not tried again.
        ++next_;
        if (started) return true;
        download_.reset();
    }
    return false;
}
