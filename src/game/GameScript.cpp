/*
 * Connects the running story to headless scripts: it reports game state and tutorial progress, and
 * lets a script jump to a day or week or dump the saved keys. `InstallGameScript` registers one
 * callback, which adds the providers and commands to the `ScriptRunner` it is given. The reporting
 * functions read the live objects and the preference store at each call and keep nothing
 * themselves, while `DevCommand` changes the game through `GameManager`. A refused command returns
 * false with its reason in `error`.
 */
#include "game/GameScript.h"

#include <cstdlib>

#include "platform/engine/Installer.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "game/NextLevelButtonTutorial.h"
#include "game/TutorialsManager.h"
#include "platform/engine/Engine.h"
#include "game/base/SaveKeys.h"
#include "platform/headless/ScriptRunner.h"

using Json = nlohmann::json;

namespace {
// "prefs": one JSON line with every fixed saved key that the store holds.
Json SavedPreferences() {
    PreferenceStore& store = Engine::Current().preferences();
    Json saved = Json::object();
    // The stored type decides which getter is used, so numbers stay numbers in the JSON. A key of
    // type None is left out, which keeps an absent key distinct from a stored 0.
    for (const SaveKeys::Entry& entry : SaveKeys::kTable) {
        const char* key = entry.key;
        switch (store.TypeOf(key)) {
            case PreferenceType::Int: saved[key] = store.GetInt(key); break;
            case PreferenceType::Float: saved[key] = store.GetFloat(key); break;
            case PreferenceType::String: saved[key] = store.GetString(key); break;
            case PreferenceType::None: break;
        }
    }
    return saved;
}

void AddGameState(Json& state) {
    // Until both singletons exist no field is added at all, so a script must not count on these
    // keys early on.
    if (!MainData::HasInstance() || !GameManager::HasInstance()) return;
    MainData& data = MainData::Get();
    GameManager& game = GameManager::Get();
    LevelManager* levels = LevelManager::Find();
    state["money"] = data.money;
    state["currentLevel"] = data.currentLevel;
    state["currentWeek"] = data.currentWeek;
    state["motherMood"] = data.currentMotherMood;
    state["babyHealth"] = data.currentBabyHealth;
    state["morality"] = data.currentMorality;
    state["babyName"] = data.babyName;
    state["babyGender"] = data.babyGender;
    // An index of -1 means that there is no level manager; the name is empty then, and also while
    // no level is live.
    state["levelIndex"] = levels ? levels->m_currentIndex : -1;
    state["levelName"] = levels && levels->m_currentLevel ? levels->m_currentLevel->name() : "";
    Json windows = Json::array();
    for (WindowEnum window : game.windowsToShow) windows.push_back(WindowName(window));
    state["windowsToShow"] = windows;
    state["showingWindows"] = game.showingWindows();
    state["isBonusLevels"] = game.isBonusLevels();
    state["bonusCounter"] = game.bonusCounter();
}

// "tutorials": each hint as "showing", "done" or "waiting" (not shown yet).
const char* TutorialStatus(const TutorialBase* tutorial, const char* key) {
    // A hint on screen counts as showing even if its key already holds 1. Without a tutorial
    // object the saved key alone decides.
    if (tutorial && tutorial->isShowing()) return "showing";
    if (Engine::Current().preferences().GetInt(key, 0) == 1) return "done";
    return "waiting";
}

Json TutorialsState() {
    Json state = Json::object();
    TutorialsManager* tutorials = TutorialsManager::HasInstance() ? TutorialsManager::Instance() : nullptr;
    const TutorialBase* nextLevel = Engine::Current().FindObjectOfType<NextLevelButtonTutorial>(true);
    state["nextLevel"] = TutorialStatus(nextLevel, SaveKeys::NextLevelButtonTutorial);
    state["upgradeRoom"] =
        TutorialStatus(tutorials ? tutorials->upgradeRoomTutorial : nullptr, SaveKeys::UpgradeRoomTutorial);
    return state;
}

bool DevCommand(const ScriptRunner::Arguments& words, std::string& error) {
    if (words.size() != 3 || (words[1] != "day" && words[1] != "week"))
        return (error = "dev day N | dev week N", false);
    char* end = nullptr;
    long number = std::strtol(words[2].c_str(), &end, 10);
    const long max = words[1] == "day" ? MainData::kMaxLevel : MainData::kMaxLevel / 3;
    // `*end` refuses trailing characters, as in "12x", and a number too large for long comes back
    // as its limit and fails the range test. The conversions to int below rely on this check.
    if (*end || number < 0 || number > max)
        return (error = "dev: \"" + words[2] + "\" is not a " + words[1] + " number from 0 to " + std::to_string(max), false);
    GameManager* game = GameManager::Find();
    if (!game) return (error = "the game scene is not loaded yet", false);
    if (words[1] == "day")
        game->StartFromDay(static_cast<int>(number));
    else
        game->StartFromWeek(static_cast<int>(number));
    return true;
}
}  // namespace

void InstallGameScript(Installer& app) {
    app.AddScriptInstaller([](ScriptRunner& runner) {
        runner.AddStateProvider(AddGameState);
        runner.AddStateField("tutorials", TutorialsState);
        runner.AddCommand("dev", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
            return DevCommand(words, error);
        });
        // The runner is captured by reference, so this command must not outlive it.
        runner.AddCommand("prefs", [&runner](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
            if (words.size() != 1) return (error = "prefs (no arguments)", false);
            runner.output() << SavedPreferences().dump() << "\n";
            return true;
        });
    });
}
