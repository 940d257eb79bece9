#pragma once

#include <string>
#include <vector>

#include "game/Level.h"
#include "game/base/Manager.h"

// Owns the level list and turns a level index (or a bonus template) into the
// live level; answers where in its week the current day lies.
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

    void Initialize();
    void CreateLevel(int index);
    void CreateLevel(const std::string& levelTemplate);
    void CreateLevel1() { CreateLevel(1); }
    void DestroyCurrentLevel();
    static bool IsFirstLevelOfWeek();
    static bool IsLastLevelOfWeek();
    void OnLowMemory() {}
    // A bool field of the Level on a template's root, read without building it.
    static bool TemplateFlag(const std::string& levelTemplate, const char* field);
    static bool IsBonusTemplate(const std::string& levelTemplate) { return TemplateFlag(levelTemplate, "isBonusLevel"); }
    int slotCount() const { return static_cast<int>(m_levelTemplateList.size()); }
    // Counts the levels created; a level's timers compare it to know the
    // level they belong to is still the one played.
    int levelsCreated() const { return levelsCreated_; }

private:
    int levelsCreated_ = 0;
    void Instantiate(const std::string& levelTemplate, SceneObject* parent);
};
