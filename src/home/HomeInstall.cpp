/*
 * Connects the home to the engine and the app: component types with their template fields, a
 * content check, and a state report and a command for scripts. InstallHome sets all of this up,
 * while RegisterHomeTypes can also run alone. The custom readers turn JSON lists into the
 * managers' room entries and pass failures back as text. HomeState and HomeCommand look the
 * managers up at each call, so they also answer while there is no home.
 */
#include "home/HomeInstall.h"

#include <fstream>
#include <set>

#include "game/base/CacheUtil.h"
#include "game/LevelManager.h"
#include "game/base/SaveKeys.h"
#include "game/TutorialsManager.h"
#include "home/ChooseUpgradeLocation.h"
#include "home/DecorBuyManager.h"
#include "home/DecorBuyUI.h"
#include "home/DecorEntity.h"
#include "home/DecorItemUI.h"
#include "home/DecorRoomCamera.h"
#include "home/HomeContent.h"
#include "home/RoomData.h"
#include "home/UpgradeLocationPanel.h"
#include "home/UpgradeLocationsManager.h"
#include "home/UpgradePresentation.h"
#include "home/UpgradeRoomTutorial.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/SceneObject.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/UiRect.h"

using Json = nlohmann::json;

namespace {
// The readers below share this form of failure: the comma expression stores the message and yields
// false in one return.
bool ReadRoom(RoomEnum& out, const Json& value, std::string& error) {
    if (!value.is_number_integer() || !RoomFromInt(value.get<int>(), out))
        return (error = "expected a room 0..4 (Living, Kitchen, Bed, Bath, Car)", false);
    return true;
}

// Fills the manager's location list from JSON. It stops at the first bad entry and leaves the
// entries read up to then in the manager.
bool ReadLocations(UpgradeLocationsManager& manager, const Json& value, TemplateContext& context, std::string& error) {
    if (!value.is_array()) return (error = "expected a list of locations", false);
    // Sized first: the object references bind into the entries later.
    manager.locationStyleDatas.assign(value.size(), UpgradeLocationsManager::LocationStyleData{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        auto& target = manager.locationStyleDatas[i];
        // ReadRoom has set the error if the room number was bad; if the entry was no object or had
        // no roomEnum, the error is still empty and the general text is used. A room of 9 in the
        // second entry gives "locationStyleDatas[1]: expected a room 0..4 ...".
        if (!entry.is_object() || !entry.contains("roomEnum") || !ReadRoom(target.roomEnum, entry["roomEnum"], error))
            return (error = "locationStyleDatas[" + std::to_string(i) +
                            "]: " + (error.empty() ? "expected an object" : error),
                    false);
        // The three keys from here on are optional. A missing one leaves the default of the fresh
        // entry, but a value that does not read fails the whole list.
        if (entry.contains("styles") &&
            !ComponentRegistry::ReadValue(target.styleAssets, entry["styles"], context, "locationStyleDatas", error))
            return false;
        if (entry.contains("go") &&
            !ComponentRegistry::ReadValue(target.go, entry["go"], context, "locationStyleDatas", error))
            return false;
        if (entry.contains("locationSprite") &&
            !ComponentRegistry::ReadValue(target.locationSprite, entry["locationSprite"], context, "locationStyleDatas",
                                          error))
            return false;
    }
    return true;
}

// The two room-rule lists of the decoration menu: each entry a room and a list (of templates or of days).
template <class Rule, class List>
bool ReadRoomRules(std::vector<Rule>& rules, List Rule::*list, const char* listKey, const char* what,
                   const Json& value, TemplateContext& context, std::string& error) {
    if (!value.is_array()) return (error = std::string("expected a list of {roomEnum, ") + listKey + "}", false);
    // A list given in JSON replaces the rules that were there instead of adding to them.
    rules.clear();
    for (const Json& entry : value) {
        Rule rule;
        if (!entry.is_object() || !entry.contains("roomEnum"))
            return (error = std::string("each entry needs a roomEnum and its ") + listKey, false);
        if (!ReadRoom(rule.roomEnum, entry["roomEnum"], error)) return false;
        // The member pointer chooses which list of the rule is filled, so one body serves both
        // rule types. An entry without the key is kept with the list it was constructed with.
        if (entry.contains(listKey) && !ComponentRegistry::ReadValue(rule.*list, entry[listKey], context, what, error))
            return false;
        // Added only once both parts have been read, so a failing entry never ends up half filled
        // in the rules.
        rules.push_back(std::move(rule));
    }
    return true;
}

// Rules that match levels by template. It has the plain signature the registry's Custom call takes
// and only supplies the member and key names.
bool ReadLevelRules(DecorBuyManager& manager, const Json& value, TemplateContext& context, std::string& error) {
    return ReadRoomRules(manager.levelsWithDecorBuy, &DecorBuyManager::LevelsWithDecorBuy::levelTemplates,
                         "levelTemplates", "levelsWithDecorBuy", value, context, error);
}

// The same for rules that match levels by index.
bool ReadIndexRules(DecorBuyManager& manager, const Json& value, TemplateContext& context, std::string& error) {
    return ReadRoomRules(manager.indexesWithDecorBuy, &DecorBuyManager::IndexesWithDecorBuy::levelIndexes,
                         "levelIndexes", "indexesWithDecorBuy", value, context, error);
}

// What a tester reads of the home: every slot, what is owned, every style's
// level, upgrade mode's location, the shop, and what the current day's room shows.
Json HomeState(Engine& engine) {
    Json state = Json::object();
    DecorBuyManager* decor = DecorBuyManager::HasInstance() ? DecorBuyManager::Find() : nullptr;
    // Without the decoration manager there is nothing to report, and the field is an empty object
    // rather than null.
    if (!decor) return state;
    Json slots = Json::object(), owned = Json::array(), levels = Json::object(), roomSlots = Json::object();
    for (const auto& item : decor->content().items) {
        // A slot that was never written reads as an empty string. Items that share a slot write
        // the same entry again, which does no harm because the map is keyed by slot.
        slots[item->SlotKey()] = CacheUtil::Get(item->SlotKey(), std::string());
        if (item->IsBuyed()) owned.push_back(item->playerPrefString);
    }
    for (const auto& style : decor->content().styles) {
        levels[style->asset] = style->CurrentUpgradeLevel();
        // Groups count from 1. The key is made of the room and the group, not the style, so styles
        // of one room repeat the same three entries.
        for (int g = 1; g <= 3; ++g) roomSlots[style->RoomSlotKey(g)] = style->RoomSlot(g);
    }
    state["slots"] = slots;
    state["owned"] = owned;
    state["styleLevels"] = levels;
    state["roomSlots"] = roomSlots;
    if (UpgradeLocationsManager* locations = UpgradeLocationsManager::Find()) {
        state["location"] = locations->currentLocationNum;
        // Stays null while no location object is active. If more than one were active, the last in
        // the list would be reported.
        Json shown = nullptr;
        for (auto& entry : locations->locationStyleDatas)
            if (entry.go && entry.go->activeSelf()) shown = RoomName(entry.roomEnum);
        state["locationShown"] = shown;
    }
    Json inLevel = Json::array();
    LevelManager* levels2 = LevelManager::HasInstance() ? LevelManager::Find() : nullptr;
    // The pointer can still be set when the level behind it is already destroyed, so both are
    // tested. In either case levelShows is an empty list.
    if (levels2 && levels2->m_currentLevel && !levels2->m_currentLevel->IsDestroyed()) {
        std::vector<DecorEntity*> entities;
        levels2->m_currentLevel->GetComponentsInChildren(entities, false);
        for (DecorEntity* entity : entities) inLevel.push_back(entity->sceneObject().name());
    }
    state["levelShows"] = inLevel;
    DecorBuyUI* shop = DecorBuyUI::HasInstance() ? DecorBuyUI::Find() : nullptr;
    // Without a shop both shop fields read false, so a script need not tell a closed shop from an
    // absent one.
    state["shopOpen"] = shop && shop->isOpen();
    state["decorateButton"] =
        shop && shop->externalOpenButtonPanel && shop->externalOpenButtonPanel->activeInHierarchy();
    DecorRoomCamera* camera = DecorRoomCamera::Current();
    // Moving is tested first and covers both directions. At rest, "anchor" means the last move
    // went to the viewpoint and "level" that the camera was never sent there or has come back;
    // "none" means no anchor is set.
    state["decorCamera"] = camera ? (camera->isMoving()     ? "moving"
                                     : camera->isAtAnchor() ? "anchor"
                                                            : "level")
                                  : "none";
    (void)engine;
    return state;
}
// "home style ASSET LEVEL": the developer aid that sets a style's level and applies its groups.
bool HomeCommand(const ScriptRunner::Arguments& words, std::string& error) {
    DecorBuyManager* decor = DecorBuyManager::HasInstance() ? DecorBuyManager::Find() : nullptr;
    // The style stays null for a wrong word count, another second word, an unknown asset or a
    // missing manager. The same usage line below answers all of these.
    RoomData* style =
        decor && words.size() == 4 && words[1] == "style" ? decor->content().FindStyle(words[2]) : nullptr;
    char* end = nullptr;
    // The end pointer shows whether the whole word was a number: "2x" stops at the x and is
    // refused. With a wrong word count it stays null, which is refused as well.
    long level = words.size() == 4 ? std::strtol(words[3].c_str(), &end, 10) : -1;
    if (!style || !end || *end || level < 0 || level > 3) return (error = "home style ASSET LEVEL (0..3)", false);
    // The level is saved before selecting, because Select reads it back. Level 2 applies groups 1
    // and 2; level 0 applies none, and groups applied earlier are not taken back.
    style->SetStyleLevel(static_cast<int>(level));
    style->TestSelect();
    return true;
}
}  // namespace

// Ties the field names used in templates to members of the home's components. Lists whose entries
// are objects with a room go through the custom readers above, and plain members bind directly.
void RegisterHomeTypes(ComponentRegistry& registry) {
    registry.Register<DecorBuyManager>()
        .Field("isDebug", &DecorBuyManager::isDebug)
        .Field("isUseTemplateNames", &DecorBuyManager::isUseTemplateNames)
        .Custom("levelsWithDecorBuy", ReadLevelRules)
        .Field("isUseGlobalLevelIndex", &DecorBuyManager::isUseGlobalLevelIndex)
        .Custom("indexesWithDecorBuy", ReadIndexRules)
        .Field("isUseLevelBool", &DecorBuyManager::isUseLevelBool)
        .Field("testDecor", &DecorBuyManager::testDecor);
    // The template's decorData is bound to decorKey, the item's key. CheckHomeContent searches the
    // set files for this field name as text, so a rename has to be made there too.
    registry.Register<DecorEntity>()
        .Field("decorData", &DecorEntity::decorKey)
        .Field("isStartItem", &DecorEntity::isStartItem);
    registry.Register<UpgradeLocationsManager>()
        .Field("isDebug", &UpgradeLocationsManager::isDebug)
        .Custom("locationStyleDatas", ReadLocations);
    registry.Register<UpgradePresentation>().Field("popScale", &UpgradePresentation::popScale);
    registry.Register<DecorRoomCamera>()
        .Field("smoothPos", &DecorRoomCamera::smoothPos)
        .Field("smoothRot", &DecorRoomCamera::smoothRot);
    registry.Register<DecorBuyUI>().Field("decorItemUITemplate", &DecorBuyUI::decorItemUITemplate);
    registry.Register<DecorItemUI>();
    registry.Register<UpgradeLocationPanel>();
    registry.Register<UpgradeRoomTutorial>();
    registry.Register<TutorialsManager>();
}

void CheckHomeContent(const std::filesystem::path& content, std::vector<std::string>& errors) {
    // Records that failed to load are not in the lists, so they appear only through the loader's
    // errors and the checks below see complete records.
    HomeContent home = HomeContent::Load(content);
    errors.insert(errors.end(), home.errors.begin(), home.errors.end());
    std::set<std::string> names;
    std::ifstream texts(content / "texts" / "LocalizationDatabase.json");
    // If the file is missing or broken the result is not an object, the name set stays empty, and
    // each item is reported as having no name.
    Json table = Json::parse(texts, nullptr, false);
    for (const char* list : {"entries", "extraEntries"})
        if (table.is_object() && table.contains(list) && table[list].is_array())
            for (const Json& entry : table[list])
                if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                    names.insert(entry["name"].get<std::string>());
    for (const auto& item : home.items) {
        const std::string& key = item->playerPrefString;
        std::string where = std::string(HomeContent::kItemsFile) + ": " + key;
        if (!std::filesystem::exists(content / "templates" / "Decor" / (key + ".json")))
            errors.push_back(where + ": no model templates/Decor/" + key + ".json");
        // The loader accepts an item without decorSprite. With an empty name this looks for
        // "sprites/.png", so the gap shows up here.
        if (!std::filesystem::exists(content / "sprites" / (item->decorSprite + ".png")))
            errors.push_back(where + ": no icon sprites/" + item->decorSprite + ".png");
        if (!names.count(key)) errors.push_back(where + ": no name in texts/LocalizationDatabase.json");
        // The item's room decides which set file must place it. A set file that cannot be opened
        // gives empty text and so counts as not placing the item.
        std::ifstream set(content / "templates" / "Sets" / (std::string(RoomName(item->roomEnum)) + ".json"));
        std::string text((std::istreambuf_iterator<char>(set)), std::istreambuf_iterator<char>());
        // This is a plain text search, so set files must keep this exact spelling with one space
        // after the colon. The closing quote keeps a key such as Sofa_A from matching
        // Sofa_A_Start.
        if (text.find("\"decorData\": \"" + key + "\"") == std::string::npos)
            errors.push_back(where + ": not placed in Sets/" + RoomName(item->roomEnum));
    }
    // A group whose keys were all unknown is empty too, so it is reported here in addition to the
    // loader's errors for the single keys.
    for (const auto& style : home.styles)
        if (style->upgrade1.empty() || style->upgrade2.empty() || style->upgrade3.empty())
            errors.push_back(std::string(HomeContent::kStylesFile) + ": " + style->asset +
                             ": every group needs an item");
}

void InstallHome(Installer& app) {
    Engine& engine = app.engine();
    RegisterHomeTypes(engine.registry());
    app.AddContentCheck(CheckHomeContent);
    // The outer lambda and the state field hold the engine by reference, so the engine must
    // outlive the script runner.
    app.AddScriptInstaller([&engine](ScriptRunner& runner) {
        runner.AddStateField("home", [&engine] { return HomeState(engine); });
        // The middle argument is not needed, because HomeCommand works from the split words alone.
        runner.AddCommand("home", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
            return HomeCommand(words, error);
        });
    });
}
