#pragma once

#include <optional>
#include <string>
#include <vector>

// The list of level templates built into the game, in level order (list
// index = level index), kept among the built-in resources at
// "Levels/WorkLevels" (<content>/resources/Levels/WorkLevels.json). An empty
// entry is a slot that a content bundle fills later.
struct WorkLevels {
    std::vector<std::string> levels;

    static constexpr const char* kResourcePath = "Levels/WorkLevels";
    // Nothing when the resource is missing or is not a level list.
    static std::optional<WorkLevels> LoadSO();
};
