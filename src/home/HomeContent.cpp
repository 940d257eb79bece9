/*
 * Reads the home's two JSON files into item and style records and collects problems as error texts
 * instead of throwing. Items load first, because styles refer to them by key and are linked to the
 * loaded item objects. A bad record costs only itself: it is reported and skipped, and the rest of
 * the list still loads.
 */
#include "home/HomeContent.h"

#include <fstream>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {
// Returns null for a file that is missing or is not an object, with the error already added, so
// callers only test for null and leave.
Json ReadJson(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream stream(file);
    if (!stream) {
        errors.push_back(file.string() + ": missing");
        return Json();
    }
    // The false turns parse exceptions off; broken text comes back as a discarded value instead.
    Json document = Json::parse(stream, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        errors.push_back(file.string() + ": not a JSON object");
        return Json();
    }
    return document;
}

// Copies a field only if it is present and has exactly the JSON type of T; otherwise out keeps its
// value. A price written as 3.0 or "3" is refused, since neither is a JSON integer.
template <class T>
bool Read(const Json& record, const char* field, T& out) {
    auto it = record.find(field);
    if (it == record.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer()) return false;
    } else {
        if (!it->is_string()) return false;
    }
    out = it->get<T>();
    return true;
}
}  // namespace

HomeContent HomeContent::Load(const std::filesystem::path& content) {
    HomeContent home;
    // The items must be in place before the styles, whose groups are resolved through FindItem.
    home.LoadItems(content / kItemsFile);
    home.LoadStyles(content / kStylesFile);
    return home;
}

DecorData* HomeContent::FindItem(const std::string& key) const {
    for (const auto& item : items)
        if (item->playerPrefString == key) return item.get();
    return nullptr;
}

RoomData* HomeContent::FindStyle(const std::string& asset) const {
    for (const auto& style : styles)
        if (style->asset == asset) return style.get();
    return nullptr;
}

void HomeContent::LoadItems(const std::filesystem::path& file) {
    Json document = ReadJson(file, errors);
    if (document.is_null()) return;
    // Without the key this is a null value, which fails the list test below. The conditional makes
    // a temporary copy that the const reference keeps alive for the whole function.
    const Json& list = document.contains("items") ? document["items"] : Json();
    if (!list.is_array()) return errors.push_back(file.string() + ": items: expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& record = list[i];
        std::string where = file.string() + ": items[" + std::to_string(i) + "]";
        auto item = std::make_unique<DecorData>();
        int room = -1, decor = -1;
        // Evaluation stops at the first failure, so a non-object is never searched for fields. The
        // room and decor numbers are read as int first, because they must pass a range check
        // before they become enums.
        if (!record.is_object() || !Read(record, "asset", item->playerPrefString) || item->playerPrefString.empty() ||
            !Read(record, "roomEnum", room) || !RoomFromInt(room, item->roomEnum) ||
            !Read(record, "decorEnum", decor) || !DecorFromInt(decor, item->decorEnum) ||
            !Read(record, "price", item->price)) {
            errors.push_back(where + ": needs asset, roomEnum 0..4, decorEnum 0..6 and a whole price");
            continue;
        }
        // The key identifies an item, so the first record with it wins and later ones are dropped.
        if (FindItem(item->playerPrefString)) {
            errors.push_back(where + ": asset " + item->playerPrefString + " is listed twice");
            continue;
        }
        // These two are optional: a missing or mistyped value leaves the default and adds no
        // error.
        Read(record, "decorSprite", item->decorSprite);
        Read(record, "isAdOpening", item->isAdOpening);
        // The vector owns the item through a pointer, so the address that FindItem hands out stays
        // the same when the vector grows.
        items.push_back(std::move(item));
    }
    if (!document.contains("setDataAsAlreadyBuyed")) return;
    for (const Json& key : document["setDataAsAlreadyBuyed"]) {
        if (key.is_string() && FindItem(key.get<std::string>()))
            startItems.push_back(key.get<std::string>());
        else
            errors.push_back(file.string() + ": setDataAsAlreadyBuyed: " + key.dump() + " is no listed item");
    }
}

void HomeContent::LoadStyles(const std::filesystem::path& file) {
    Json document = ReadJson(file, errors);
    if (document.is_null()) return;
    const Json& list = document.contains("styles") ? document["styles"] : Json();
    if (!list.is_array()) return errors.push_back(file.string() + ": styles: expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& record = list[i];
        std::string where = file.string() + ": styles[" + std::to_string(i) + "]";
        auto style = std::make_unique<RoomData>();
        int room = -1;
        // The key is tested first, because indexing a const JSON object with a missing key is
        // undefined.
        const Json* prices =
            record.is_object() && record.contains("upgradePrices") ? &record["upgradePrices"] : nullptr;
        if (!Read(record, "asset", style->asset) || !Read(record, "room", room) || !RoomFromInt(room, style->room) ||
            !Read(record, "styleName", style->styleName) || !prices || !prices->is_array() || prices->size() != 3) {
            errors.push_back(where + ": needs asset, room 0..4, styleName and three upgradePrices");
            continue;
        }
        // A price that is not a whole number becomes 0, which RoomData takes as a step paid by a
        // rewarded video.
        for (std::size_t step = 0; step < 3; ++step)
            style->upgradePrices[step] = (*prices)[step].is_number_integer() ? (*prices)[step].get<int>() : 0;
        Read(record, "styleSprite", style->styleSprite);
        const char* groups[] = {"upgrade1", "upgrade2", "upgrade3"};
        std::vector<DecorData*>* targets[] = {&style->upgrade1, &style->upgrade2, &style->upgrade3};
        // A missing group is left empty here without an error; CheckHomeContent reports empty
        // groups. Unknown keys cost only their own entry, not the style.
        for (int g = 0; g < 3; ++g) {
            if (!record.contains(groups[g]) || !record[groups[g]].is_array()) continue;
            for (const Json& key : record[groups[g]]) {
                DecorData* item = key.is_string() ? FindItem(key.get<std::string>()) : nullptr;
                if (item)
                    targets[g]->push_back(item);
                else
                    errors.push_back(where + ": " + groups[g] + ": " + key.dump() + " is no listed item");
            }
        }
        styles.push_back(std::move(style));
    }
}
