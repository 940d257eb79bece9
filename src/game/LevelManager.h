#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Level.h"
#include "game/base/Manager.h"

// Owns the level list and turns a level index (or a bonus template) into the
// live level; answers where in its week the current day lies.
class BundleLoad;
class DownloadAllRoutine;
class NeededBundleRoutine;

class LevelManager : public Manager<LevelManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(LevelManager)
public:
    int loadLevel = -1;
    std::vector<std::string> m_levelTemplateList;  // template paths; "" is an empty slot
    SceneObject* m_currentLevel = nullptr;
    Level* currentLevel = nullptr;
    int m_currentIndex = 0;
    Transform* levelsParent = nullptr;
    int weeksCount = 0;
    // The list size the game is built for: the baby is named after level 125
    // and the story offers a restart after level 196.
    static constexpr int kLevelSlots = 197;

    // Content bundles of levels 31 to 126 (the eight of LevelBundleTable).
    std::vector<std::string> toLoadUrls;
    std::vector<std::string> toLoadDataFileNames;
    bool isAllLoaded = false;
    int ignoreId = -1;
    std::shared_ptr<BundleLoad> currentBundle;
    std::vector<std::shared_ptr<BundleLoad>> allBundles;
    bool isLowMemory = false;

    LevelManager();
    ~LevelManager() override;

    void Initialize();
    void CreateLevel(int index);
    void CreateLevel(const std::string& levelTemplate);
    void CreateLevel1() { CreateLevel(1); }
    void DestroyCurrentLevel();
    static bool IsFirstLevelOfWeek();
    static bool IsLastLevelOfWeek();
    // Starts the needed-bundle run (its first step runs at once).
    void TryLoadNeededBundle();
    bool IsFetchingNeededBundle() const { return !neededRuns_.empty(); }
    // Starts the download-all run.
    void TryLoadAllLevels();
    // Keeps only the bundle in use; the slots of released bundles go back to
    // the built-in templates.
    void OnLowMemory() override;
    // Releases every loaded bundle (the chapter-2 screen does before its own).
    void UnloadAllBundles();
    // The loading part of the needed-bundle run: with a bundle, or with none
    // (then it downloads). count is the bundle's first level number.
    void BundleBody(std::shared_ptr<BundleLoad> bundle, int id, const std::filesystem::path& tempPath, int count);
    static bool SaveAsset(std::string_view data, const std::filesystem::path& path);
    // The stored file of a bundle, checked and loaded (and counted among the
    // loaded bundles); a file that fails is logged and deleted, to be fetched again.
    std::shared_ptr<BundleLoad> OpenStoredBundle(int id);
    // A level number's template from a bundle; "" keeps the built-in one.
    void UseBundleTemplate(int level, const std::string& libraryPath);
    // A bool field of the Level on a template's root, read without building it.
    static bool TemplateFlag(const std::string& levelTemplate, const char* field);
    static bool IsBonusTemplate(const std::string& levelTemplate) { return TemplateFlag(levelTemplate, "isBonusLevel"); }
    // The number of bonus levels a chain plays from firstTemplate on, following nextLevel.
    static int BonusChainLength(const std::string& firstTemplate);
    int slotCount() const { return static_cast<int>(m_levelTemplateList.size()); }
    // Counts the levels created; a level's timers compare it to know the
    // level they belong to is still the one played.
    int levelsCreated() const { return levelsCreated_; }
    // The library path of the template the live level was built from.
    const std::string& currentTemplatePath() const { return currentTemplate_; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // The slot's bundle into the list now when it is stored and not loaded,
    // so a day reached by play or by a jump comes from its bundle.
    void EnsureBundleFor(int index);
    void ReleaseBundle(BundleLoad& bundle);

    int levelsCreated_ = 0;
    std::string currentTemplate_;
    bool liveFromIndex_ = false;    // the live level came from the list, not a bonus template
    bool rebuildLiveLevel_ = false; // its slot changed while the loading screen still hides it
    std::vector<std::string> builtInTemplates_;
    std::vector<std::unique_ptr<NeededBundleRoutine>> neededRuns_;
    std::vector<std::unique_ptr<DownloadAllRoutine>> allRuns_;
    void Instantiate(const std::string& levelTemplate, SceneObject* parent);
};
