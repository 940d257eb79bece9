/*
 * Runs as a small state machine, one phase per call of Step. Choose picks the bundle, Body enters
 * Templates with a loaded bundle or Download without one, and a finished download leads on to
 * Templates. A download that cannot be started, fetched or opened goes to Done before a template
 * is placed.
 */
#include "content/NeededBundleRoutine.h"

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/LevelBundleTable.h"
#include "game/LevelManager.h"
#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

NeededBundleRoutine::NeededBundleRoutine(LevelManager& levels, std::shared_ptr<BundleLoad> bundle, int id,
                                         std::filesystem::path tempPath, int count)
    : levels_(levels), id_(id), count_(count), path_(std::move(tempPath)) {
    // Skips Choose, so a missing bundle starts its download during construction.
    Body(std::move(bundle));
}

bool NeededBundleRoutine::Step() {
    switch (phase_) {
        case Phase::Choose: Choose(); break;
        case Phase::Download: AfterDownload(); break;
        case Phase::Templates: NextTemplate(); break;
        case Phase::Done: break;
    }
    return phase_ == Phase::Done;
}

void NeededBundleRoutine::Choose() {
    // Holds for a saved level that has no bundle; otherwise Body replaces it.
    phase_ = Phase::Done;
    int current = Engine::Current().preferences().GetInt(SaveKeys::currentLevel, 0);
    Log::Info("Current level: " + std::to_string(current));
    id_ = LevelBundleTable::ChooseByCurrentLevel(current);
    if (id_ < 0) return;
    levels_.ignoreId = id_;
    // For a saved level of 50 the bundle is 1 and the count 43.
    count_ = LevelBundleTable::FirstLevel(id_);
    std::string name = LevelBundleTable::Name(id_);
    Log::Info("count: " + std::to_string(count_) + ", ignoreId " + std::to_string(id_));
    Log::Info("data " + name);
    path_ = BundleFiles::LevelBundlePath(name);
    Log::Info("tempPath " + path_.string());
    if (BundleFiles::Exists(path_)) {
        Log::Info("File exist at " + path_.string());
        Body(levels_.OpenStoredBundle(id_));
    } else {
        Log::Info("File not exist at " + path_.string());
        Body(nullptr);
    }
}

void NeededBundleRoutine::Body(std::shared_ptr<BundleLoad> bundle) {
    next_ = count_;
    if (bundle) {
        Log::Info("Bundle " + bundle->name() + " is loaded");
        bundle_ = std::move(bundle);
        phase_ = Phase::Templates;
        return;
    }
    // A stored file that gave no bundle also gets here with null and is fetched again to the same
    // path.
    Log::Info("No bundle " + LevelBundleTable::Name(id_) + " could be loaded; downloading it");
    phase_ = download_.Start(LevelBundleTable::Name(id_), path_) ? Phase::Download : Phase::Done;
}

void NeededBundleRoutine::AfterDownload() {
    if (!download_.Poll()) return;
    phase_ = Phase::Done;
    if (!download_.succeeded()) return;
    bundle_ = levels_.OpenStoredBundle(id_);
    if (bundle_) phase_ = Phase::Templates;
}

void NeededBundleRoutine::NextTemplate() {
    // With a count of 43 the steps place levels 43 to 54, and one more step, at 55, ends the run.
    if (next_ > count_ + LevelBundleTable::kLevelsPerBundle - 1) {
        phase_ = Phase::Done;
        return;
    }
    levels_.UseBundleTemplate(next_, bundle_->LoadLevelTemplate(next_));
    ++next_;
}
