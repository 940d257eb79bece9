/*
 * Makes the game-flow components known to the registry, with the names under which scenes and
 * templates set their fields, and then adds the script commands. Most fields are bound straight to
 * a member; a level's story data instead goes through a custom reader that turns a record name
 * into a pointer to that record. The reader depends on the StoryDatabase service of the current
 * engine, so the service must be provided before a level is read.
 */
#include "game/GameInstall.h"

#include "game/CollectorScript.h"
#include "game/base/CoroutineActions.h"
#include "game/base/DLog.h"
#include "game/GameManager.h"
#include "game/Instancer.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/LoadData.h"
#include "game/LoadingManager.h"
#include "game/MainData.h"
#include "game/MyDontDestroy.h"
#include "game/StoryDatabase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "game/GameScript.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "localization/LocalizationStaticText.h"
#include "ui/SettingsPanel.h"
#include "wardrobe/TummyManager.h"

namespace {
// Returns false with a message in error when the value is not a string or no record has that name.
// The level keeps only a pointer into the database, so the database has to outlive it.
bool ReadLevelData(Level& level, const nlohmann::json& value, TemplateContext&, std::string& error) {
    // The comma expression sets the message and then yields false, which makes the failure a
    // single return.
    if (!value.is_string()) return (error = "expected the name of a story record", false);
    StoryDatabase* story = Engine::Current().Service<StoryDatabase>();
    // A missing database leaves the pointer null just as an unknown name does, so both end in the
    // same error below.
    level.levelData = story ? story->Find(value.get<std::string>()) : nullptr;
    if (!level.levelData) return (error = "no story record \"" + value.get<std::string>() + "\"", false);
    return true;
}

void RegisterLevel(ComponentRegistry& registry) {
    // The quoted names are the keys that content uses, so a member can be renamed freely in C++
    // while its string has to stay in step with the scenes and templates. "levelData" is the one
    // entry with its own reader, because content holds a name there and the member is a pointer.
    registry.Register<Level>()
        .Custom("levelData", ReadLevelData)
        .Field("isShouldShowDecorMenuAtEnd", &Level::isShouldShowDecorMenuAtEnd)
        .Field("decorMenuType", &Level::decorMenuType)
        .Field("questionStartDelay", &Level::questionStartDelay)
        .Field("cameraMoveDelay", &Level::cameraMoveDelay)
        .Field("cameraPathParent", &Level::cameraPathParent)
        .Field("womanAnimationController", &Level::womanAnimationController)
        .Field("runtimeLevelAnimator", &Level::runtimeLevelAnimator)
        .Field("womanLevelTr", &Level::womanLevelTr)
        .Field("womanSkinLevelTr", &Level::womanSkinLevelTr)
        .Field("isSpecialBonusOnEnd", &Level::isSpecialBonusOnEnd)
        .Field("isOfferGiftLevel", &Level::isOfferGiftLevel)
        .Field("isBonusLevel", &Level::isBonusLevel)
        .Field("nextLevel", &Level::nextLevel)
        .Field("bonusLevelName", &Level::bonusLevelName)
        .Field("bonusLevelSprite", &Level::bonusLevelSprite)
        .Field("isForceChangeSkin", &Level::isForceChangeSkin)
        .Field("dressToForceWear", &Level::dressToForceWear)
        .Field("dressToGift", &Level::dressToGift)
        .Field("dressToGiftNum", &Level::dressToGiftNum)
        .Field("dressGiftTaken", &Level::dressGiftTaken)
        .Field("isLastGiftChangeSkinLevel", &Level::isLastGiftChangeSkinLevel)
        .Field("isWomanBaseUsed", &Level::isWomanBaseUsed);
}
}  // namespace

void RegisterGameTypes(ComponentRegistry& registry) {
    // A type without fields is still registered, so that a scene or template can name it.
    registry.Register<CoroutineActions>();
    registry.Register<DLog>();
    registry.Register<CollectorScript>();
    registry.Register<MyDontDestroy>();
    registry.Register<LoadingManager>()
        .Field("afterGDPRCheck", &LoadingManager::afterGDPRCheck)
        .Field("progressBar", &LoadingManager::progressBar);
    registry.Register<MainData>().Field("isDebug", &MainData::isDebug).Field("mainPersonNames", &MainData::mainPersonNames);
    registry.Register<LoadData>();
    registry.Register<Instancer>()
        .Field("settingsPanel", &Instancer::settingsPanel)
        .Field("locStaticText", &Instancer::locStaticText);
    registry.Register<GameManager>().Field("testLevel", &GameManager::testLevel);
    registry.Register<LevelManager>()
        .Field("loadLevel", &LevelManager::loadLevel)
        .Field("levelsParent", &LevelManager::levelsParent);
    // Kept in its own function because of its long field list; it works on the same registry as
    // the lines around it.
    RegisterLevel(registry);
    registry.Register<TummyManager>();
}

void InstallGame(Installer& app) {
    // The registry belongs to the app's engine, so the engine must exist before this is called.
    RegisterGameTypes(app.engine().registry());
    InstallGameScript(app);
}
