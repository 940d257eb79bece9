#include "game/LevelManager.h"

#include <random>

#include "game/GameManager.h"
#include "game/MainData.h"
#include "game/WorkLevels.h"

void LevelManager::Initialize() {
    if (m_levelTemplateList.empty() || m_levelTemplateList.front().empty()) {
        if (auto list = WorkLevels::LoadSO()) {
            if (m_levelTemplateList.size() < list->levels.size()) m_levelTemplateList.resize(list->levels.size());
            std::copy(list->levels.begin(), list->levels.end(), m_levelTemplateList.begin());
        }
    }
    weeksCount = slotCount() / 3;
}

bool LevelManager::IsFirstLevelOfWeek() {
    MainData* data = MainData::Find();
    return data->currentLevel == data->currentWeek * 3;
}

bool LevelManager::IsLastLevelOfWeek() {
    MainData* data = MainData::Find();
    return data->currentLevel == data->currentWeek * 3 + 2;
}

void LevelManager::DestroyCurrentLevel() {
    if (m_currentLevel) Engine::Current().Destroy(*m_currentLevel);
    m_currentLevel = nullptr;
}

bool LevelManager::TemplateFlag(const std::string& levelTemplate, const char* field) {
    const Template* source = levelTemplate.empty() ? nullptr : Engine::Current().templates().Load(levelTemplate);
    if (!source || !source->root.contains("components") || !source->root["components"].is_array()) return false;
    for (const auto& component : source->root["components"]) {
        if (!component.is_object()) continue;
        auto type = component.find("type");
        if (type == component.end() || !type->is_string() || type->get<std::string>() != "Level") continue;
        auto value = component.find(field);
        return value != component.end() && value->is_boolean() && value->get<bool>();
    }
    return false;
}

void LevelManager::Instantiate(const std::string& levelTemplate, SceneObject* parent) {
    currentLevel = nullptr;
    ++levelsCreated_;
    m_currentLevel = levelTemplate.empty() ? nullptr : Engine::Current().templates().Instantiate(levelTemplate, parent);
    if (!m_currentLevel) {
        Log::Error("Level template \"" + levelTemplate + "\" could not be created");
        return;
    }
    currentLevel = m_currentLevel->GetComponent<Level>();
    if (!currentLevel) Log::Error("Level template \"" + levelTemplate + "\" has no Level on its root");
}

void LevelManager::CreateLevel(int index) {
    int slots = slotCount();
    if (slots == 0) {
        Log::Error("The level list is empty; no level can be created");
        return;
    }
    m_currentIndex = index;
    if (index > slots - 1) m_currentIndex = std::uniform_int_distribution<int>(0, slots - 1)(Engine::Current().random());
    if (loadLevel != -1) m_currentIndex = loadLevel;
    if (m_currentIndex < 0 || m_currentIndex >= slots) m_currentIndex = 0;
    if (m_currentLevel) DestroyCurrentLevel();
    if (GameManager::HasInstance() && GameManager::Get().isDebug)
        Log::Info(std::to_string(index) + " cur " + std::to_string(m_currentIndex) + " " + std::to_string(slots - 1));
    std::string levelTemplate = m_levelTemplateList[m_currentIndex];
    if (levelTemplate.empty()) {
        Log::Error("Level slot " + std::to_string(m_currentIndex) + " is empty; nothing to play there");
        return;
    }
    Instantiate(levelTemplate, levelsParent ? &levelsParent->sceneObject() : nullptr);
}

void LevelManager::CreateLevel(const std::string& levelTemplate) {
    if (GameManager::HasInstance() && GameManager::Get().isDebug)
        Log::Info("Load special level " + levelTemplate);
    if (m_currentLevel) {
        if (currentLevel && !currentLevel->isBonusLevel) MainData::Get().ResetStats();
        DestroyCurrentLevel();
    }
    Instantiate(levelTemplate, nullptr);
}
