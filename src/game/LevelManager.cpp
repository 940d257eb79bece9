/*
 * Builds and replaces the level being played, from a list of templates whose slots may be
 * redirected into downloaded bundles. Creating a level by index first tries the stored bundle
 * through `EnsureBundleFor`, which can rewrite the list, then reads the slot and instantiates it.
 * `OnFrame` advances the bundle routines; when the live level's slot is redirected, a rebuild is
 * requested. Releasing a bundle puts its slots back to the built-in templates that `Initialize`
 * recorded, so that has to run before bundles are used.
 */
#include "game/LevelManager.h"

#include <random>

#include "content/BundleFiles.h"
#include "content/BundleLoad.h"
#include "content/ContentHost.h"
#include "content/DownloadAllRoutine.h"
#include "content/LevelBundleTable.h"
#include "content/NeededBundleRoutine.h"
#include "game/GameManager.h"
#include "game/GameRules.h"
#include "game/MainData.h"
#include "game/WorkLevels.h"
#include "wardrobe/HairHatManager.h"
#include "home/DecorRoomCamera.h"

void LevelManager::Initialize() {
    // The list is loaded only if it is missing or starts with an empty slot. It is enlarged but
    // not shortened, so slots past the end of the loaded list keep their entries.
    if (m_levelTemplateList.empty() || m_levelTemplateList.front().empty()) {
        if (auto list = WorkLevels::LoadSO()) {
            if (m_levelTemplateList.size() < list->levels.size()) m_levelTemplateList.resize(list->levels.size());
            std::copy(list->levels.begin(), list->levels.end(), m_levelTemplateList.begin());
        }
    }
    weeksCount = slotCount() / 3;
    // Copied before a bundle rewrites any slot, because `ReleaseBundle` restores from here.
    builtInTemplates_ = m_levelTemplateList;
    toLoadUrls.clear();
    toLoadDataFileNames.clear();
    ContentHost* host = ContentHost::Find();
    for (int bundle = 0; bundle < LevelBundleTable::kCount; ++bundle) {
        toLoadDataFileNames.push_back(LevelBundleTable::Name(bundle));
        // Without a host the URL is empty but still added, so both lists stay aligned by bundle
        // number.
        toLoadUrls.push_back(host ? host->Url(toLoadDataFileNames.back()) : "");
    }
}

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::OnFirstFrame() {
    // At start-up: the saved day's bundle first, then every other one is stored
    // for later days, so the game plays on offline once they are in.
    // The saved day's creation may have started the needed-bundle run already.
    if (neededRuns_.empty()) TryLoadNeededBundle();
    TryLoadAllLevels();
}

void LevelManager::OnFrame() {
    // `Step` returns true once a run is finished, which drops it from the list.
    std::erase_if(neededRuns_, [](auto& run) { return run->Step(); });
    std::erase_if(allRuns_, [](auto& run) { return run->Step(); });
    // The saved day arrived in its bundle before the player saw it: build it
    // again from there, behind the loading screen.
    if (rebuildLiveLevel_ && neededRuns_.empty()) {
        rebuildLiveLevel_ = false;
        // Without the loading scene the live level stays, and the new template waits for the next
        // creation of that slot.
        if (Engine::Current().FindScene("Loading")) CreateLevel(m_currentIndex);
    }
}

void LevelManager::TryLoadNeededBundle() {
    auto run = std::make_unique<NeededBundleRoutine>(*this);
    // The first step runs at once, and a run that already ends there is not stored.
    if (!run->Step()) neededRuns_.push_back(std::move(run));
}

void LevelManager::TryLoadAllLevels() {
    auto run = std::make_unique<DownloadAllRoutine>(*this);
    if (!run->Step()) allRuns_.push_back(std::move(run));
}

void LevelManager::BundleBody(std::shared_ptr<BundleLoad> bundle, int id, const std::filesystem::path& tempPath,
                              int count) {
    auto run = std::make_unique<NeededBundleRoutine>(*this, std::move(bundle), id, tempPath, count);
    if (!run->Step()) neededRuns_.push_back(std::move(run));
}

bool LevelManager::SaveAsset(std::string_view data, const std::filesystem::path& path) {
    return BundleFiles::SaveAsset(data, path);
}

std::shared_ptr<BundleLoad> LevelManager::OpenStoredBundle(int id) {
    std::string name = LevelBundleTable::Name(id);
    std::filesystem::path path = BundleFiles::LevelBundlePath(name);
    // A bundle that is already open is reused and becomes the current one, which `OnLowMemory`
    // spares.
    for (auto& loaded : allBundles)
        if (loaded->name() == name) return currentBundle = loaded;
    std::string error;
    std::shared_ptr<BundleLoad> bundle = BundleLoad::Open(name, path, error);
    if (!bundle) {
        Log::Warning("The stored bundle " + name + " is not used (" + error + "); it is deleted and fetched again");
        BundleFiles::Discard(path);
        return nullptr;
    }
    allBundles.push_back(bundle);
    currentBundle = bundle;
    return bundle;
}

void LevelManager::UseBundleTemplate(int level, const std::string& libraryPath) {
    // Levels count from 1 and slots from 0: level 1 fills slot 0.
    int index = level - 1;
    if (libraryPath.empty() || index < 0 || index >= slotCount()) return;
    m_levelTemplateList[index] = libraryPath;
    if (index == m_currentIndex && m_currentLevel && liveFromIndex_) rebuildLiveLevel_ = true;
}

void LevelManager::EnsureBundleFor(int index) {
    int id = LevelBundleTable::HoldingIndex(index);
    // A slot that already points into a bundle needs no work.
    if (id < 0 || m_levelTemplateList[index].starts_with("Bundles/")) return;
    bool stored = BundleFiles::Exists(BundleFiles::LevelBundlePath(LevelBundleTable::Name(id)));
    std::shared_ptr<BundleLoad> bundle = stored ? OpenStoredBundle(id) : nullptr;
    if (!bundle) {
        // Not stored, or deleted just now as unusable: fetch it for later.
        if (neededRuns_.empty()) TryLoadNeededBundle();
        return;
    }
    // One opened bundle redirects the slots of all its levels, not just the requested one. A level
    // for which it returns an empty path keeps its template.
    int first = LevelBundleTable::FirstLevel(id);
    for (int level = first; level < first + LevelBundleTable::kLevelsPerBundle; ++level)
        UseBundleTemplate(level, bundle->LoadLevelTemplate(level));
}

void LevelManager::ReleaseBundle(BundleLoad& bundle) {
    // The slash after the name keeps a bundle "A1" from also matching "A10". Slots are restored
    // before `Unload`, so that none still names a template in the closed bundle.
    for (std::size_t index = 0; index < m_levelTemplateList.size() && index < builtInTemplates_.size(); ++index)
        if (m_levelTemplateList[index].starts_with("Bundles/" + bundle.name() + "/"))
            m_levelTemplateList[index] = builtInTemplates_[index];
    bundle.Unload();
}

void LevelManager::UnloadAllBundles() {
    for (auto& bundle : allBundles) ReleaseBundle(*bundle);
    allBundles.clear();
    currentBundle.reset();
}

void LevelManager::OnLowMemory() {
    isLowMemory = true;
    // The current bundle may serve the live level's slot, so it stays open and becomes the sole
    // entry of the list.
    for (auto& bundle : allBundles)
        if (bundle != currentBundle) ReleaseBundle(*bundle);
    allBundles.clear();
    if (currentBundle) allBundles.push_back(currentBundle);
}

bool LevelManager::IsFirstLevelOfWeek() {
    MainData* data = MainData::Find();
    return GameRules::IsFirstLevelOfWeek(data->currentLevel, data->currentWeek);
}

bool LevelManager::IsLastLevelOfWeek() {
    MainData* data = MainData::Find();
    return GameRules::IsLastLevelOfWeek(data->currentLevel, data->currentWeek);
}

void LevelManager::DestroyCurrentLevel() {
    if (m_currentLevel) Engine::Current().Destroy(*m_currentLevel);
    m_currentLevel = nullptr;
}

namespace {
// A field of the Level on a template's root, read without building it; null when there is none.
const nlohmann::json* TemplateLevelField(const std::string& levelTemplate, const char* field) {
    // The result points into the loaded template's JSON, so it must not be kept beyond that
    // template.
    const Template* source = levelTemplate.empty() ? nullptr : Engine::Current().templates().Load(levelTemplate);
    if (!source || !source->root.contains("components") || !source->root["components"].is_array()) return nullptr;
    for (const auto& component : source->root["components"]) {
        if (!component.is_object()) continue;
        auto type = component.find("type");
        if (type == component.end() || !type->is_string() || type->get<std::string>() != "Level") continue;
        auto value = component.find(field);
        // The first component of type Level settles the answer, even if it lacks the field.
        return value == component.end() ? nullptr : &*value;
    }
    return nullptr;
}
}  // namespace

bool LevelManager::TemplateFlag(const std::string& levelTemplate, const char* field) {
    const nlohmann::json* value = TemplateLevelField(levelTemplate, field);
    // A missing field or a value that is not a boolean counts as false.
    return value && value->is_boolean() && value->get<bool>();
}

int LevelManager::BonusChainLength(const std::string& firstTemplate) {
    // Bounded: a chain whose last level leads back into itself still ends.
    constexpr int kLongestChain = 64;
    // Two bonus levels that lead into an ordinary day give 2; an ordinary first template gives 0.
    int length = 0;
    for (std::string at = firstTemplate; length < kLongestChain && IsBonusTemplate(at); ++length) {
        const nlohmann::json* next = TemplateLevelField(at, "nextLevel");
        at = next && next->is_string() ? next->get<std::string>() : std::string();
    }
    return length;
}

void LevelManager::Instantiate(const std::string& levelTemplate, SceneObject* parent) {
    currentLevel = nullptr;
    // Raised before the template is built, because a level that starts from `Level::OnCreate`
    // remembers this number to tell whether it is still the one played. A failed creation counts
    // too.
    ++levelsCreated_;
    currentTemplate_ = levelTemplate;
    m_currentLevel = levelTemplate.empty() ? nullptr : Engine::Current().templates().Instantiate(levelTemplate, parent);
    if (!m_currentLevel) {
        DecorRoomCamera::SetCurrent(nullptr);
        Log::Error("Level template \"" + levelTemplate + "\" could not be created");
        return;
    }
    currentLevel = m_currentLevel->GetComponent<Level>();
    if (!currentLevel) Log::Error("Level template \"" + levelTemplate + "\" has no Level on its root");
    if (HairHatManager* head = HairHatManager::Find()) head->OnLevelLoaded_ApplyCurrentHatAndHair();
    DecorRoomCamera::SetCurrent(m_currentLevel->GetComponentInChildren<DecorRoomCamera>(true));
}

void LevelManager::CreateLevel(int index) {
    int slots = slotCount();
    if (slots == 0) {
        Log::Error("The level list is empty; no level can be created");
        return;
    }
    m_currentIndex = index;
    // With 200 slots, index 250 picks a random slot from 0 to 199. `loadLevel` overrides that
    // unless it is -1, and a result outside the list falls back to slot 0.
    if (index > slots - 1) m_currentIndex = std::uniform_int_distribution<int>(0, slots - 1)(Engine::Current().random());
    if (loadLevel != -1) m_currentIndex = loadLevel;
    if (m_currentIndex < 0 || m_currentIndex >= slots) m_currentIndex = 0;
    // The old level goes before `EnsureBundleFor` runs, so redirecting this slot there finds no
    // live level and does not ask for another rebuild.
    if (m_currentLevel) DestroyCurrentLevel();
    if (GameManager::HasInstance() && GameManager::Get().isDebug)
        Log::Info(std::to_string(index) + " cur " + std::to_string(m_currentIndex) + " " + std::to_string(slots - 1));
    EnsureBundleFor(m_currentIndex);
    // Read only after `EnsureBundleFor`, which may just have redirected the slot.
    std::string levelTemplate = m_levelTemplateList[m_currentIndex];
    if (levelTemplate.empty()) {
        Log::Error("Level slot " + std::to_string(m_currentIndex) + " is empty; nothing to play there");
        return;
    }
    Instantiate(levelTemplate, levelsParent ? &levelsParent->sceneObject() : nullptr);
    liveFromIndex_ = true;
}

void LevelManager::CreateLevel(const std::string& levelTemplate) {
    if (GameManager::HasInstance() && GameManager::Get().isDebug)
        Log::Info("Load special level " + levelTemplate);
    if (m_currentLevel) {
        // Leaving an ordinary level for a special one resets the stats; going on from a bonus
        // level keeps them.
        if (currentLevel && !currentLevel->isBonusLevel) MainData::Get().ResetStats();
        DestroyCurrentLevel();
    }
    Instantiate(levelTemplate, nullptr);
    // `m_currentIndex` still names the last slot created by index, so a bundle arriving for that
    // slot must not replace this level.
    liveFromIndex_ = false;
}
