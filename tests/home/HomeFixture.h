#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/LevelManager.h"
#include "game/MainData.h"
#include "home/DecorBuyManager.h"
#include "home/DecorData.h"
#include "home/DecorEntity.h"
#include "home/RoomData.h"
#include "home/UpgradeLocationsManager.h"
#include "platform/widgets/Animator.h"
#include "ui/PlayFixture.h"

// The whole game with the home's managers at hand: the catalogue, the styles,
// the placed decorations of the live level and of upgrade mode, and the
// analytics events the game wrote.
class HomeFixture : public PlayFixture {
public:
    // Starts once the loading screen is gone, as a player sees the start panel.
    explicit HomeFixture(const std::map<std::string, int>& stored = {}) : PlayFixture(stored) {
        for (int tick = 0; tick < 100 && app->engine().FindScene("Loading"); ++tick) Wait(0.1);
        Wait(0.5);
    }

    DecorBuyManager& decor() { return DecorBuyManager::Get(); }
    UpgradeLocationsManager& locations() { return UpgradeLocationsManager::Get(); }
    DecorData& Item(const std::string& key) {
        DecorData* item = decor().FindItem(key);
        EXPECT_NE(item, nullptr) << key;
        return *item;
    }
    RoomData& Style(const std::string& asset) {
        RoomData* style = decor().content().FindStyle(asset);
        EXPECT_NE(style, nullptr) << asset;
        return *style;
    }
    UpgradeLocationsManager::LocationStyleData& Location(RoomEnum room) { return *locations().EntryOf(room); }

    // Every placed decoration object of an item, in the level and in upgrade mode.
    std::vector<SceneObject*> Entities(const std::string& key) {
        std::vector<SceneObject*> found;
        for (DecorEntity* entity : app->engine().FindObjectsOfType<DecorEntity>(true))
            if (entity->decorKey == key && !entity->IsDestroyed()) found.push_back(&entity->sceneObject());
        return found;
    }
    // The placed object of an item in the live level's room.
    SceneObject* InLevel(const std::string& key) {
        std::vector<DecorEntity*> entities;
        SceneObject* level = LevelManager::Get().m_currentLevel;
        if (!level) return nullptr;
        level->GetComponentsInChildren(entities, true);
        for (DecorEntity* entity : entities)
            if (entity->decorKey == key) return &entity->sceneObject();
        return nullptr;
    }
    bool ShownInLevel(const std::string& key) {
        SceneObject* object = InLevel(key);
        return object && object->activeSelf();
    }

    void SetMoney(double money) {
        MainData::Get().AddMoney(static_cast<int>(money - MainData::Get().money), 1, false, false);
    }

    // The analytics events of a name, with their parameters, as the service got them.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> events;
        std::ifstream file(dir.path() / "analytics.jsonl");
        std::string line;
        while (std::getline(file, line)) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("event", "") == name) events.push_back(event["params"]);
        }
        return events;
    }

    static bool Triggered(const std::vector<Animator*>& group, const char* trigger) {
        if (group.empty()) return false;
        for (Animator* animator : group)
            if (!animator->IsTriggerSet(trigger)) return false;
        return true;
    }
    void ResetTriggers(RoomEnum room) {
        for (auto& group : Location(room).upgradeAnims)
            for (Animator* animator : group) {
                animator->ResetTrigger("IsScale");
                animator->ResetTrigger("IsPlay");
            }
    }
};
