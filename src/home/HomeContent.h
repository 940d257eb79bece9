#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "home/DecorData.h"
#include "home/RoomData.h"

// The home's authored records: the decoration items (resources/Home/DecorItems.json)
// and the room styles (resources/Home/RoomStyles.json). A record that does not
// fit is skipped with one error naming file and field.
class HomeContent {
public:
    static constexpr const char* kItemsFile = "resources/Home/DecorItems.json";
    static constexpr const char* kStylesFile = "resources/Home/RoomStyles.json";

    std::vector<std::unique_ptr<DecorData>> items;  // catalogue order
    std::vector<std::string> startItems;            // keys of the starting items
    std::vector<std::unique_ptr<RoomData>> styles;
    std::vector<std::string> errors;

    static HomeContent Load(const std::filesystem::path& content);
    DecorData* FindItem(const std::string& key) const;
    RoomData* FindStyle(const std::string& asset) const;

private:
    void LoadItems(const std::filesystem::path& file);
    void LoadStyles(const std::filesystem::path& file);
};
