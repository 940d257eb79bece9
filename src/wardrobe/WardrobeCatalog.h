#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wardrobe/DressData.h"

// The authored wardrobe: one record per item under <content>/wardrobe/items/
// and the four lists of <content>/wardrobe/Wardrobe.json (every outfit, the
// shop's outfits, the hair items, the hats), read once at start. A record or
// list entry that cannot be read is reported and left out.
class WardrobeCatalog {
public:
    static constexpr const char* kListsFile = "wardrobe/Wardrobe.json";
    static constexpr const char* kItemsFolder = "wardrobe/items";

    static std::unique_ptr<WardrobeCatalog> Load(const std::filesystem::path& contentDirectory);
    // Reads one record document; false with an error naming the field.
    static bool Parse(const std::string& text, DressData& out, std::string& error);

    const DressData* Find(const std::string& asset) const;
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }
    const std::map<std::string, std::unique_ptr<DressData>>& records() const { return records_; }

    std::vector<const DressData*> allWomanDressDataList;
    std::vector<const DressData*> shopDressDataList;
    std::vector<const DressData*> hairDressDataList;
    std::vector<const DressData*> hatDressDataList;

private:
    void ReadLists(const std::filesystem::path& file);
    std::map<std::string, std::unique_ptr<DressData>> records_;
    std::vector<std::string> loadErrors_;
};
