/*
 * Connects the wardrobe to the application: it hands the loaded catalogue to the engine, registers
 * the component types, and adds the content check and the script support. Scripts get a state
 * provider, which reports what is worn, chosen and owned, and a "wardrobe icon ITEM" command. The
 * provider only fills in JSON, while the command changes the scene: it dresses the wardrobe woman,
 * hides the canvases and moves the camera. Both work through the dress and hair managers, which
 * may be absent, so each tests for them first.
 */
#include "wardrobe/WardrobeInstall.h"

#include <glm/gtc/quaternion.hpp>

#include "game/base/CacheUtil.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/SceneObject.h"
#include "platform/headless/ScriptRunner.h"
#include "ui/camera/CameraController.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/FigurePose.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/IdleBreath.h"
#include "wardrobe/LevelMood.h"
#include "wardrobe/TummyManager.h"
#include "wardrobe/WardrobeCatalog.h"
#include "wardrobe/WardrobeContentCheck.h"
#include "wardrobe/WomanAnimationController.h"
#include "wardrobe/WomanBedFix.h"

using Json = nlohmann::json;

namespace {
// Gives null when there is no level manager, level or controller, and also when the controller has
// been destroyed but the level still points to it.
SceneObject* LevelWoman() {
    Level* level = LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr;
    if (!level || !level->womanAnimationController || level->womanAnimationController->IsDestroyed()) return nullptr;
    return &level->womanAnimationController->sceneObject();
}

Json Names(const std::vector<std::string>& names) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const std::string& name : names) list.push_back(name);
    return list;
}

// Takes a plain function pointer: IsBuyedHatHair fits as it is, while the member IsBuyed needs the
// small lambda at the call.
Json Owned(const std::vector<const DressData*>& items, bool (*owned)(const DressData&)) {
    Json list = Json::array();
    for (const DressData* item : items)
        if (owned(*item)) list.push_back(item->asset);
    return list;
}

// Who wears what, what is chosen and what is owned.
void AddWardrobeState(Json& state) {
    // Without a dress manager no wardrobe key is added at all, so a reader of the state must allow
    // for their absence.
    if (!DressManager::HasInstance()) return;
    DressManager& dress = DressManager::Get();
    HairHatManager* head = HairHatManager::Find();
    state["chosenOutfit"] = dress.currentDressData ? dress.currentDressData->asset : "";
    // The saved choice, or the default name if none is saved; it stands beside chosenOutfit, which
    // comes from memory, so a script can compare the two.
    state["storedOutfit"] = CacheUtil::Get(DressManager::kChosenKey, DressData::kDefaultName);
    state["giftOutfit"] = CacheUtil::Get(DressManager::kGiftKey, "");
    state["previewOutfit"] = dress.previewDressData ? dress.previewDressData->asset : "";
    state["hairWorn"] = HairHatManager::WornHair();
    state["hatWorn"] = HairHatManager::WornHat();
    SceneObject* levelWoman = LevelWoman();
    state["levelWomanOutfit"] = DressManager::OutfitOf(levelWoman);
    // An empty array can mean no woman, no hair manager or no pieces on her.
    state["levelWomanHead"] = levelWoman && head ? Names(head->PiecesOn(*levelWoman)) : Json::array();
    state["wardrobeWomanOutfit"] = DressManager::OutfitOf(dress.dressWomanGarderobe);
    state["wardrobeWomanHead"] =
        dress.dressWomanGarderobe && head ? Names(head->PiecesOn(*dress.dressWomanGarderobe)) : Json::array();
    state["ownedOutfits"] = Owned(dress.allWomanDressDataList, [](const DressData& item) { return item.IsBuyed(); });
    std::vector<const DressData*> pieces = dress.hairDressDataList;
    pieces.insert(pieces.end(), dress.hatDressDataList.begin(), dress.hatDressDataList.end());
    state["ownedHairHats"] = Owned(pieces, &HairHatManager::IsBuyedHatHair);
}

// Icon mode for our icon tool: the wardrobe woman alone in one item, the
// camera framing her whole (an outfit) or her head (hair, hat), no interface.
bool ShowIcon(const std::string& asset, std::string& error) {
    DressManager* dress = DressManager::HasInstance() ? DressManager::Instance() : nullptr;
    const DressData* item = dress ? dress->GetDressData(asset) : nullptr;
    HairHatManager* head = HairHatManager::Find();
    auto inList = [&asset](const std::vector<const DressData*>& list) {
        for (const DressData* entry : list)
            if (entry->asset == asset) return entry;
        // The cast is needed because both returns of the lambda must have the same type, and a
        // bare nullptr would not.
        return static_cast<const DressData*>(nullptr);
    };
    if (!dress || !head || !dress->dressWomanGarderobe) return (error = "no wardrobe in this scene", false);
    const DressData* hair = inList(dress->hairDressDataList);
    const DressData* hat = inList(dress->hatDressDataList);
    // Tested before anything in the scene is changed, so an unknown name leaves it untouched.
    if (!item && !hair && !hat) return (error = "no wardrobe item \"" + asset + "\"", false);
    // A hair item or hat is shown over the default outfit, which must therefore exist.
    dress->PreviewDress(item ? *item : *dress->GetDressData(DressData::kDefaultName));
    SceneObject& woman = *dress->dressWomanGarderobe;
    head->TryAddHairToWoman(woman, 0);
    head->TryAddHatToWoman(woman, 0);
    // The requested piece goes on after the two calls above, so that they do not replace it.
    if (hair) head->PreviewChangeHair(*hair);
    if (hat) head->PreviewChangeHat(*hat);
    // Nothing in this function turns the canvases on again.
    for (Canvas* canvas : Engine::Current().FindObjectsOfType<Canvas>()) canvas->sceneObject().SetActive(false);
    CameraController* camera = CameraController::Find();
    if (!camera) return (error = "no camera", false);
    Transform& body = woman.transform();
    Transform* headBone = HairHatManager::FindHeadTr(woman);
    // An outfit is aimed at 0.88 above the figure's origin, a hair item or hat at 0.06 above the
    // head bone. Without a head bone the body point serves for those as well.
    glm::vec3 target = item || !headBone ? body.Position() + glm::vec3(0.0f, 0.88f, 0.0f)
                                         : headBone->Position() + glm::vec3(0.0f, 0.06f, 0.0f);
    float distance = item ? 3.0f : 1.6f;
    // The eye stands in front of the figure and a little above the target. For an outfit that is 3
    // units ahead and 3 * 0.08 = 0.24 up, so 1.12 above the origin; for a head item 1.6 ahead and
    // 0.128 up.
    glm::vec3 eye = target + body.Forward() * distance + glm::vec3(0.0f, distance * 0.08f, 0.0f);
    // Stopped first, so that a camera move in progress does not carry on from the pose set below.
    camera->StopMove();
    camera->sceneObject().transform().SetPosition(eye);
    // quatLookAtLH expects a unit direction. The eye is always some distance ahead of the target,
    // so the vector is not zero when it is normalized.
    camera->sceneObject().transform().SetRotation(glm::quatLookAtLH(glm::normalize(target - eye), glm::vec3(0, 1, 0)));
    return true;
}
}  // namespace

void RegisterWardrobeTypes(ComponentRegistry& registry) {
    // Each string is the name the registry knows a member by, separate from the C++ name: renaming
    // the member alone leaves the string as it was.
    registry.Register<DressManager>()
        .Field("dressWomanGarderobe", &DressManager::dressWomanGarderobe)
        .Field("previewDressAnimator", &DressManager::previewDressAnimator);
    registry.Register<HairHatManager>().Field("testWoman", &HairHatManager::testWoman);
    // Registered without fields, so its two belly poses are the defaults from its class.
    registry.Register<TummyManager>();
    registry.Register<WomanAnimationController>().Field("isGarderobeChar", &WomanAnimationController::isGarderobeChar);
    registry.Register<WomanBedFix>()
        .Field("targetPos", &WomanBedFix::targetPos)
        .Field("isRotateToo", &WomanBedFix::isRotateToo)
        .Field("cameraPath1", &WomanBedFix::cameraPath1)
        .Field("cameraPath2", &WomanBedFix::cameraPath2)
        .Field("cameraNewPath1", &WomanBedFix::cameraNewPath1)
        .Field("cameraNewPath2", &WomanBedFix::cameraNewPath2);
    registry.Register<IdleBreath>()
        .Field("breathAmount", &IdleBreath::breathAmount)
        .Field("breathSpeed", &IdleBreath::breathSpeed)
        .Field("swayDegrees", &IdleBreath::swayDegrees)
        .Field("swaySpeed", &IdleBreath::swaySpeed)
        .Field("tiltDegrees", &IdleBreath::tiltDegrees)
        .Field("settleAfter", &IdleBreath::settleAfter);
    registry.Register<FigurePose>()
        .Field("armOutL", &FigurePose::armOutL)
        .Field("armOutR", &FigurePose::armOutR)
        .Field("armLiftL", &FigurePose::armLiftL)
        .Field("armLiftR", &FigurePose::armLiftR)
        .Field("legLift", &FigurePose::legLift)
        .Field("poseWoman", &FigurePose::poseWoman);
    registry.Register<LevelMood>()
        .Field("lightColor", &LevelMood::lightColor)
        .Field("lightIntensity", &LevelMood::lightIntensity)
        .Field("ambientColor", &LevelMood::ambientColor)
        .Field("ambientIntensity", &LevelMood::ambientIntensity);
}

void InstallWardrobe(Installer& app) {
    // The content check further down does not use this catalogue but loads its own from the folder
    // it is given.
    app.engine().Provide(WardrobeCatalog::Load(app.engine().contentDirectory()));
    RegisterWardrobeTypes(app.engine().registry());
    app.AddContentCheck(WardrobeContentCheck::Run);
    app.AddScriptInstaller([](ScriptRunner& runner) {
        runner.AddStateProvider(AddWardrobeState);
        runner.AddCommand("wardrobe", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
            // The size is tested first, which makes the indexing valid; the error text doubles as
            // the usage line.
            if (words.size() != 3 || words[1] != "icon") return (error = "wardrobe icon ITEM", false);
            return ShowIcon(words[2], error);
        });
    });
}
