#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The content errors of the wardrobe: its records and lists, the models,
// pieces and icons they name, and the outfit references of the levels.
class WardrobeContentCheck {
public:
    static void Run(const std::filesystem::path& content, std::vector<std::string>& errors);
};
