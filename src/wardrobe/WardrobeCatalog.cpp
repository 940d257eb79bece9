#include "wardrobe/WardrobeCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "platform/engine/Log.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
template <class T>
bool Read(const Json& document, const char* key, T& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& value = document[key];
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) fits = value.is_boolean();
    else if constexpr (std::is_same_v<T, int>) fits = value.is_number_integer();
    else fits = value.is_string();
    if (!fits) return (error = std::string(key) + ": wrong type", false);
    out = value.get<T>();
    return true;
}

bool ReadNames(const Json& document, const char* key, std::vector<std::string>& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& list = document[key];
    if (!list.is_array()) return (error = std::string(key) + ": expected a list of strings", false);
    out.clear();
    for (const Json& entry : list) {
        if (!entry.is_string()) return (error = std::string(key) + ": expected a list of strings", false);
        out.push_back(entry.get<std::string>());
    }
    return true;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}
}  // namespace

bool WardrobeCatalog::Parse(const std::string& text, DressData& out, std::string& error) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return (error = "not a JSON object", false);
    return Read(document, "asset", out.asset, error) && Read(document, "dressTemplate", out.dressTemplate, error) &&
           Read(document, "dressSprite", out.dressSprite, error) && Read(document, "price", out.price, error) &&
           Read(document, "isAdsReward", out.isAdsReward, error) &&
           Read(document, "isLevelCompleteReward", out.isLevelCompleteReward, error) &&
           Read(document, "needLevel", out.needLevel, error) && Read(document, "isGift", out.isGift, error) &&
           Read(document, "giftDressSprite", out.giftDressSprite, error) &&
           Read(document, "giftNum", out.giftNum, error) && Read(document, "giftWeekNum", out.giftWeekNum, error) &&
           ReadNames(document, "names", out.names, error);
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
        if (record->asset != entry.path().stem().string()) {
            catalog->loadErrors_.push_back(where + ": asset: \"" + record->asset + "\" differs from the file name");
            continue;
        }
        catalog->records_[record->asset] = std::move(record);
    }
    if (code) catalog->loadErrors_.push_back(std::string(kItemsFolder) + ": cannot be read: " + code.message());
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
    auto list = [&](const char* key, std::vector<const DressData*>& out) {
        std::vector<std::string> names;
        std::string error;
        if (!ReadNames(document, key, names, error)) return loadErrors_.push_back(std::string(kListsFile) + ": " + error);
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
