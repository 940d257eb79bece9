#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every wardrobe and home item that money buys, with its price, read from the
// content folder: wardrobe items, decoration items and the rooms' style
// upgrades. Content without a shop yet simply has no items; an unreadable
// file is reported and left out.
class ShopCatalog {
public:
    struct Item {
        std::string kind;  // "wardrobe", "decor" or "room"
        std::string name;
        int price = 0;
    };

    static ShopCatalog Load(const std::filesystem::path& contentDirectory);
    static ShopCatalog FromItems(std::vector<Item> items);

    const std::vector<Item>& items() const { return items_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void ReadWardrobe(const std::filesystem::path& folder);
    void ReadDecor(const std::filesystem::path& file);
    void ReadRoomStyles(const std::filesystem::path& file);
    void Add(const std::string& kind, const std::string& name, int price);

    std::vector<Item> items_;
    std::vector<std::string> problems_;
};
