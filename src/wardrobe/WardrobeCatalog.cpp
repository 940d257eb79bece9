/*
 * Loads the wardrobe items and the lists that refer to them. Load parses each record into
 * records_, and only then does ReadLists turn the listed names into pointers through Find. Those
 * pointers refer to records that the catalogue owns, so it must outlive whoever holds them.
 * Problems are gathered in loadErrors_ and logged together at the end; Load returns a catalogue
 * even when nothing could be read.
 */
#include "wardrobe/WardrobeCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, which the callers then report as "not a JSON
// object".
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}
}  // namespace

bool WardrobeCatalog::Parse(const std::string& text, DressData& out, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return (error = "not a JSON object", false);
    // Reading stops at the first field that fails, so error describes that one. The fields before
    // it are already written to out, which is why Load drops the whole record on false.
    return ReadJsonField(document, "asset", out.asset, error) && ReadJsonField(document, "dressTemplate", out.dressTemplate, error) &&
           ReadJsonField(document, "dressSprite", out.dressSprite, error) && ReadJsonField(document, "price", out.price, error) &&
           ReadJsonField(document, "isAdsReward", out.isAdsReward, error) &&
           ReadJsonField(document, "isLevelCompleteReward", out.isLevelCompleteReward, error) &&
           ReadJsonField(document, "needLevel", out.needLevel, error) && ReadJsonField(document, "isGift", out.isGift, error) &&
           ReadJsonField(document, "giftDressSprite", out.giftDressSprite, error) &&
           ReadJsonField(document, "giftNum", out.giftNum, error) && ReadJsonField(document, "giftWeekNum", out.giftWeekNum, error) &&
           ReadJsonStrings(document, "names", out.names, error);
}

std::unique_ptr<WardrobeCatalog> WardrobeCatalog::Load(const fs::path& contentDirectory) {
    auto catalog = std::make_unique<WardrobeCatalog>();
    fs::path folder = contentDirectory / kItemsFolder;
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(folder, code)) {
        if (entry.path().extension() != ".json") continue;
        auto record = std::make_unique<DressData>();
        std::string error;
        std::string where = std::string(kItemsFolder) + "/" + entry.path().filename().string();
        if (!Parse(ReadText(entry.path()), *record, error)) {
            catalog->loadErrors_.push_back(where + ": " + error);
            continue;
        }
        // Tying the asset to the file name also keeps the keys unique, since a folder cannot hold
        // the same name twice.
        if (record->asset != entry.path().stem().string()) {
            catalog->loadErrors_.push_back(where + ": asset: \"" + record->asset + "\" differs from the file name");
            continue;
        }
        catalog->records_[record->asset] = std::move(record);
    }
    // A folder that cannot be opened makes the loop run zero times and sets code, so it is
    // reported here.
    if (code) catalog->loadErrors_.push_back(std::string(kItemsFolder) + ": cannot be read: " + code.message());
    // Runs after the loop because names are looked up among the loaded records.
    catalog->ReadLists(contentDirectory / kListsFile);
    for (const std::string& error : catalog->loadErrors_) Log::Error("Wardrobe content: " + error);
    return catalog;
}

void WardrobeCatalog::ReadLists(const fs::path& file) {
    Json document = Json::parse(ReadText(file), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        loadErrors_.push_back(std::string(kListsFile) + ": not a JSON object");
        return;
    }
    // Each list is read on its own: a bad one is reported and the others still load. The order of
    // the names is kept, and it matters, as the shop cells are indexed by it and item 0 of the
    // hair and hats is the default look.
    auto list = [&](const char* key, std::vector<const DressData*>& out) {
        std::vector<std::string> names;
        std::string error;
        if (!ReadJsonStrings(document, key, names, error)) return loadErrors_.push_back(std::string(kListsFile) + ": " + error);
        for (const std::string& name : names) {
            if (const DressData* item = Find(name))
                out.push_back(item);
            else
                loadErrors_.push_back(std::string(kListsFile) + ": " + key + ": no wardrobe item \"" + name + "\"");
        }
    };
    list("allWomanDressDataList", allWomanDressDataList);
    list("shopDressDataList", shopDressDataList);
    list("hairDressDataList", hairDressDataList);
    list("hatDressDataList", hatDressDataList);
}

const DressData* WardrobeCatalog::Find(const std::string& asset) const {
    auto found = records_.find(asset);
    return found == records_.end() ? nullptr : found->second.get();
}
