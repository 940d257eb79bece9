#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/LevelData.h"

// The story records (LevelData with their answers), read from
// <content>/story/levels/*.json at start. A file that cannot be read is
// reported and left out; the rest of the story still plays.
class StoryDatabase {
public:
    // Loads every record; problems go to the log and are kept (file and field)
    // for the content check.
    static std::unique_ptr<StoryDatabase> Load(const std::filesystem::path& contentDirectory);
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

    const LevelData* Find(const std::string& asset) const;
    const std::map<std::string, std::unique_ptr<LevelData>>& records() const { return records_; }
    // The heroine's name in each language.
    const std::vector<std::string>& mainPersonNames() const { return mainPersonNames_; }

    // Reads one record document; false with an error naming the field.
    static bool Parse(const std::string& text, LevelData& out, std::string& error);

private:
    std::map<std::string, std::unique_ptr<LevelData>> records_;
    std::vector<std::string> mainPersonNames_;
    std::vector<std::string> loadErrors_;
};
