/*
 * Reads the built-in level list from its JSON resource, and logs an error and returns nothing if
 * the file cannot be opened or lacks a "levels" list.
 */
#include "game/WorkLevels.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

std::optional<WorkLevels> WorkLevels::LoadSO() {
    std::filesystem::path file = Engine::Current().contentDirectory() / "resources" / (std::string(kResourcePath) + ".json");
    std::ifstream stream(file);
    if (!stream) {
        Log::Error("No level list at " + file.string());
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("levels") ||
        !document["levels"].is_array()) {
        Log::Error(file.string() + ": levels: expected a list of template paths");
        return std::nullopt;
    }
    WorkLevels list;
    // An entry that is not a string becomes an empty one instead of being dropped, so those after
    // it keep their level index.
    for (const auto& entry : document["levels"]) list.levels.push_back(entry.is_string() ? entry.get<std::string>() : "");
    return list;
}
