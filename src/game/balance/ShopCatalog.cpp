/*
 * Builds one flat price list from three places in the content folder and collects parse failures
 * beside it. The Read methods parse with ReadDocument, pick fields with the small helpers and pass
 * the rest to Add, which drops prices of 0 or less. A missing or wrongly typed field turns into an
 * empty text, 0, false or an empty list. Items stay in reading order, and the affordability
 * results are matched to them by index.
 */
#include "game/balance/ShopCatalog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
// The document, or a discarded value when the file is missing or not JSON.
Json ReadDocument(const fs::path& file, std::vector<std::string>& problems) {
    std::ifstream stream(file);
    // A missing file adds no problem, since content may have no shop yet.
    if (!stream) return Json(Json::value_t::discarded);
    std::stringstream text;
    text << stream.rdbuf();
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) problems.push_back(file.string() + ": not JSON; its items are left out");
    return document;
}

std::string Text(const Json& object, const char* field) {
    auto value = object.find(field);
    return value != object.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// Takes whole numbers only: 120 stays 120, while 120.5 or the text "120" gives 0, and Add then
// drops the item.
int Number(const Json& value) { return value.is_number_integer() ? value.get<int>() : 0; }

int Number(const Json& object, const char* field) {
    auto value = object.find(field);
    return value != object.end() ? Number(*value) : 0;
}

bool Flag(const Json& object, const char* field) {
    auto value = object.find(field);
    return value != object.end() && value->is_boolean() && value->get<bool>();
}

// The result refers into document, which must outlive it. The fallback is static so that its
// reference stays valid too.
const Json& List(const Json& document, const char* field) {
    static const Json kEmpty = Json::array();
    if (!document.is_object()) return kEmpty;
    auto list = document.find(field);
    return list != document.end() && list->is_array() ? *list : kEmpty;
}
}  // namespace

ShopCatalog ShopCatalog::Load(const fs::path& contentDirectory) {
    ShopCatalog catalog;
    catalog.ReadWardrobe(contentDirectory / "wardrobe" / "items");
    catalog.ReadDecor(contentDirectory / "resources" / "Home" / "DecorItems.json");
    catalog.ReadRoomStyles(contentDirectory / "resources" / "Home" / "RoomStyles.json");
    return catalog;
}

// Takes the items as they are, without the price test in Add.
ShopCatalog ShopCatalog::FromItems(std::vector<Item> items) {
    ShopCatalog catalog;
    catalog.items_ = std::move(items);
    return catalog;
}

void ShopCatalog::Add(const std::string& kind, const std::string& name, int price) {
    if (price > 0) items_.push_back({kind, name, price});
}

void ShopCatalog::ReadWardrobe(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the catalog the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        Json item = ReadDocument(file, problems_);
        // Also skips the discarded value of a file that is not JSON.
        if (!item.is_object()) continue;
        // Gifts and items behind a video or a level are not bought with money.
        if (Flag(item, "isGift") || Flag(item, "isAdsReward") || Flag(item, "isLevelCompleteReward")) continue;
        std::string name = Text(item, "asset");
        // Without an asset name the file's own name stands in: hat.json becomes "hat".
        Add("wardrobe", name.empty() ? file.stem().string() : name, Number(item, "price"));
    }
}

void ShopCatalog::ReadDecor(const fs::path& file) {
    Json document = ReadDocument(file, problems_);
    for (const Json& item : List(document, "items")) {
        if (!item.is_object() || Flag(item, "isAdOpening")) continue;
        Add("decor", Text(item, "asset"), Number(item, "price"));
    }
}

void ShopCatalog::ReadRoomStyles(const fs::path& file) {
    Json document = ReadDocument(file, problems_);
    for (const Json& style : List(document, "styles")) {
        if (!style.is_object()) continue;
        const Json& prices = List(style, "upgradePrices");
        // The number follows the position in the list, even past dropped prices: [0, 200] adds
        // just "upgrade 2" at 200.
        for (std::size_t step = 0; step < prices.size(); ++step)
            Add("room", Text(style, "asset") + " upgrade " + std::to_string(step + 1), Number(prices[step]));
    }
}
