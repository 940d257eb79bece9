/*
 * Loads the wardrobe content afresh and appends a line to the caller's list for each thing that
 * does not fit together. Run begins with the catalogue's own load errors, then checks the single
 * records, the lists, the outfit models, the hair and hat names and finally the levels. The later
 * checks use only items that loaded, so a broken record can also show up as a missing name further
 * on. The part checks compare by substring, as the code that finds and removes parts does.
 */
#include "wardrobe/WardrobeContentCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "localization/LocalizationDatabase.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/WardrobeCatalog.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives null and a malformed one a discarded value; both fail the
// is_object tests of the callers, so neither throws.
Json ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) return Json();
    return Json::parse(stream, nullptr, false);
}

// Every node name of a template file, depth first.
void NodeNames(const Json& node, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (node.contains("name") && node["name"].is_string()) out.push_back(node["name"].get<std::string>());
    if (node.contains("children") && node["children"].is_array())
        for (const Json& child : node["children"]) NodeNames(child, out);
}

// Matches anywhere in the name and minds the case: "tummy" is found in "Body_tummy" but not in
// "Tummy".
bool HasPart(const std::vector<std::string>& names, const std::string& part) {
    for (const std::string& name : names)
        if (name.find(part) != std::string::npos) return true;
    return false;
}

class Checker {
public:
    // Keeps a reference to the caller's vector, which must outlive the checker; errors already in
    // it stay.
    Checker(const fs::path& content, std::vector<std::string>& errors) : content_(content), errors_(errors) {}

    void Run() {
        auto catalog = WardrobeCatalog::Load(content_);
        // Copied first, so that the reason a record is absent stands before the errors that follow
        // from it.
        for (const std::string& error : catalog->loadErrors()) errors_.push_back(error);
        for (const auto& [name, item] : catalog->records()) Record(*item);
        Lists(*catalog);
        Outfits(*catalog);
        HeadItems(*catalog);
        Levels(*catalog);
    }

private:
    void Error(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }
    static std::string Where(const DressData& item) {
        return std::string(WardrobeCatalog::kItemsFolder) + "/" + item.asset + ".json";
    }
    bool SpriteExists(const std::string& sprite) const {
        // The empty name is refused up front, as it would otherwise look for a file called ".png".
        return !sprite.empty() && fs::exists(content_ / "sprites" / (sprite + ".png"));
    }
    std::vector<std::string> TemplateNames(const std::string& path) const {
        std::vector<std::string> names;
        Json document = ReadJson(content_ / "templates" / (path + ".json"));
        // A template that is missing, malformed or without a root gives no names, and Outfits then
        // reports each required part as absent.
        if (document.is_object() && document.contains("root")) NodeNames(document["root"], names);
        return names;
    }

    void Record(const DressData& item) {
        if (!fs::exists(content_ / "templates" / (item.dressTemplate + ".json")))
            Error(Where(item), "dressTemplate: no template \"" + item.dressTemplate + "\"");
        if (!SpriteExists(item.dressSprite)) Error(Where(item), "dressSprite: no sprite \"" + item.dressSprite + "\"");
        // The loop below still looks at the names that are there, so a short list with one empty
        // name gives two errors.
        if (item.names.size() != LocalizationDatabase::LanguageLength + 1u)
            Error(Where(item), "names: expected nine names, one per language");
        for (const std::string& name : item.names)
            if (name.empty()) Error(Where(item), "names: a name is empty");
        // The gift fields are only looked at when isGift is set; other items may leave them empty.
        if (item.isGift && (!SpriteExists(item.giftDressSprite) || item.giftNum <= 0))
            Error(Where(item), "a gift outfit needs giftDressSprite and a giftNum above 0");
    }

    void Lists(const WardrobeCatalog& catalog) {
        std::string where = WardrobeCatalog::kListsFile;
        bool hasDefault = false;
        for (const DressData* item : catalog.allWomanDressDataList) hasDefault = hasDefault || item->asset == DressData::kDefaultName;
        if (!hasDefault) Error(where, "allWomanDressDataList: the outfit \"Default\" is missing");
        if (catalog.shopDressDataList.empty()) Error(where, "shopDressDataList: the shop sells nothing");
        for (const auto* list : {&catalog.hairDressDataList, &catalog.hatDressDataList}) {
            if (list->empty()) {
                Error(where, "the hair and hat lists need at least one item each");
                // Skips to the next list, because front() on an empty vector is undefined.
                continue;
            }
            const DressData& first = *list->front();
            // needLevel 0 passes and 1 is an error: the default look has to be there from the
            // start.
            if (first.price > 0 || first.isAdsReward || first.needLevel > 0)
                Error(Where(first), "item 0 of its list is the default look: free, not a video, from week 0");
        }
    }

    void Outfits(const WardrobeCatalog& catalog) {
        for (const DressData* item : catalog.allWomanDressDataList) {
            // The model needs a belly part for TummyManager, which searches for the same "tummy",
            // and the default head and hair parts.
            std::vector<std::string> names = TemplateNames(item->dressTemplate);
            for (const char* part : {"tummy", HairHatManager::DefaultHeadName, HairHatManager::DefaultHairName})
                if (!HasPart(names, part)) Error(Where(*item), std::string("the model has no \"") + part + "\" part");
            // A bone named like a hair item or hat would be taken off with it.
            for (const auto* list : {&catalog.hairDressDataList, &catalog.hatDressDataList})
                for (const DressData* piece : *list)
                    if (HasPart(names, piece->asset))
                        Error(Where(*item), "the model has a part named like the item \"" + piece->asset + "\"");
        }
    }

    void HeadItems(const WardrobeCatalog& catalog) {
        // Hair and hats are joined in one list, so a hair item is also compared with every hat.
        std::vector<const DressData*> pieces = catalog.hairDressDataList;
        pieces.insert(pieces.end(), catalog.hatDressDataList.begin(), catalog.hatDressDataList.end());
        for (const DressData* piece : pieces) {
            // The owned flags of hair and hats share one key prefix, and removal matches names by substring.
            for (const DressData* other : pieces)
                if (other != piece && other->asset.find(piece->asset) != std::string::npos)
                    Error(Where(*piece), "its name is part of \"" + other->asset + "\"; the two would collide");
            // Both spellings are tried because find minds the case.
            if (piece->asset.find("head") != std::string::npos || piece->asset.find("Head") != std::string::npos)
                Error(Where(*piece), "a name with \"head\" in it would be taken for the head bone");
        }
    }

    void Levels(const WardrobeCatalog& catalog) {
        std::set<std::string> outfits;
        // Levels refer to outfits by asset name, and any outfit of the full list will do, not just
        // those on sale.
        for (const DressData* item : catalog.allWomanDressDataList) outfits.insert(item->asset);
        std::error_code code;
        for (const auto& entry : fs::directory_iterator(content_ / "templates" / "Levels", code)) {
            Json document = ReadJson(entry.path());
            // The shape is tested step by step, because asking a JSON value of the wrong type for
            // a member would throw.
            if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) continue;
            const Json& root = document["root"];
            if (!root.contains("components") || !root["components"].is_array()) continue;
            // A component without a type yields null here, which equals no string, so it is passed
            // over.
            for (const Json& component : root["components"])
                if (component.is_object() && component.value("type", Json()) == "Level")
                    Level("templates/Levels/" + entry.path().filename().string(), component, outfits);
        }
    }

    void Level(const std::string& where, const Json& level, const std::set<std::string>& outfits) {
        // A missing key and a value of another type both read as empty, meaning no outfit is
        // named.
        auto text = [&level](const char* key) {
            return level.contains(key) && level[key].is_string() ? level[key].get<std::string>() : std::string();
        };
        // The type is tested before get<bool>, which throws on anything but a boolean.
        auto flag = [&level](const char* key) { return level.contains(key) && level[key].is_boolean() && level[key].get<bool>(); };
        for (const char* key : {"dressToForceWear", "dressToGift", "dressGiftTaken"}) {
            std::string name = text(key);
            if (!name.empty() && !outfits.count(name)) Error(where, std::string(key) + ": no outfit \"" + name + "\"");
        }
        // Only an empty name is reported here; a name that matches no outfit was already caught in
        // the loop above.
        if (flag("isForceChangeSkin") && text("dressToForceWear").empty())
            Error(where, "isForceChangeSkin: the level forces no outfit (dressToForceWear)");
        if (flag("isOfferGiftLevel") && text("dressToGift").empty())
            Error(where, "isOfferGiftLevel: the level offers no outfit (dressToGift)");
    }

    fs::path content_;
    std::vector<std::string>& errors_;
};
}  // namespace

void WardrobeContentCheck::Run(const fs::path& content, std::vector<std::string>& errors) {
    Checker(content, errors).Run();
}
