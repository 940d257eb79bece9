#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ui/PlayFixture.h"
#include "support/ScratchDir.h"

// The game on a saved day, with the wardrobe's string values stored as an
// earlier run would have left them ("DressPP_", "GiftDressPP_", "money").
class WardrobeGame : public PlayFixture {
public:
    explicit WardrobeGame(const std::map<std::string, int>& stored = {},
                          const std::map<std::string, std::string>& strings = {},
                          const std::filesystem::path& content = TestEngine::AssetsDirectory())
        : PlayFixture(stored, content) {
        for (const auto& [key, value] : strings) app->engine().preferences().SetString(key, value);
        Wait(3);
    }
    std::string Text(const std::string& field) const { return State()[field].get<std::string>(); }
    std::string StoredText(const std::string& key) const { return app->engine().preferences().GetString(key, "<none>"); }
    // From the start panel of a week's first day into the wardrobe.
    void OpenWardrobe() {
        Run("tap DressButton");
        Wait(0.5);
    }
    // The rv_complete lines the game wrote, as "placement/description".
    std::vector<std::string> RewardEvents() const {
        std::vector<std::string> events;
        std::ifstream file(dir.path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_discarded() || event.value("event", "") != "rv_complete") continue;
            events.push_back(event["params"].value("placement_type", "") + "/" + event["params"].value("description", ""));
        }
        return events;
    }
};

// A copy of the game's assets with a level template's Level component edited.
class WardrobeContent {
public:
    WardrobeContent() { std::filesystem::copy(TestEngine::AssetsDirectory(), path(), std::filesystem::copy_options::recursive); }
    std::filesystem::path path() const { return dir_.path() / "assets"; }
    void EditJson(const std::filesystem::path& relative, const std::function<void(nlohmann::json&)>& edit) const {
        std::filesystem::path file = path() / relative;
        nlohmann::json document;
        {
            std::ifstream stream(file);
            document = nlohmann::json::parse(stream, nullptr, false);
        }
        edit(document);
        std::ofstream(file) << document.dump(1);
    }
    void EditLevel(const std::string& level, const std::function<void(nlohmann::json&)>& edit) const {
        EditJson("templates/Levels/" + level + ".json", [&](nlohmann::json& document) {
            for (nlohmann::json& component : document["root"]["components"])
                if (component["type"] == "Level") edit(component);
        });
    }

private:
    ScratchDir dir_;
};
