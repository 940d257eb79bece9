/*
 * Brings a freshly created level to life: it places and animates the heroine, collects the camera
 * path, then either waits behind the start panel or runs the talk. `OnCreate` does the setup, and
 * `OnFirstFrame` hands the collected path to the camera. `StartLevel` fills the HUD and schedules
 * the rest by delay: the talk panels first, then the question that replaces them, with the camera
 * move on its own timer.
 */
#include "game/Level.h"

#include "game/base/CoroutineActions.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/camera/CameraController.h"
#include "wardrobe/TummyManager.h"

namespace {
// Bones are the descendants of the heroine's "Skeleton" object.
void PrefixBones(SceneObject& object) {
    // Names that contain "s4" or "Base " are kept, so a second pass adds no second prefix, but
    // their children are still visited. "Hip" becomes "Base Hip".
    for (auto& child : object.children()) {
        const std::string& name = child->name();
        if (name.find("s4") == std::string::npos && name.find("Base ") == std::string::npos)
            child->SetName("Base " + name);
        PrefixBones(*child);
    }
}
}  // namespace

void Level::OnCreate() {
    LevelManager::Get().currentLevel = this;
    SetWomanRuntimeAnimator();
    if (TummyManager* tummy = TummyManager::Find()) tummy->SetTummy();
    cameraPath.clear();
    if (cameraPathParent)
        for (auto& point : cameraPathParent->sceneObject().children()) cameraPath.push_back(&point->transform());
    // Day 3 in week 1 opens its week and goes to the panel; day 0 starts at once.
    if (LevelManager::IsFirstLevelOfWeek() && MainData::Get().currentLevel != 0)
        TryShowStartPanel();
    else
        StartLevel();
}

void Level::OnFirstFrame() {
    if (CameraController* camera = CameraController::Find()) camera->SetPath(cameraPath);
}

void Level::SetWomanRuntimeAnimator() {
    if (!womanAnimationController) return;
    SceneObject& woman = womanAnimationController->sceneObject();
    Transform* place = womanLevelTr;
    // Outfits other than the default one may stand elsewhere; no outfit is worn yet.
    if (place) {
        woman.transform().SetPosition(place->Position());
        woman.transform().SetRotation(place->Rotation());
    }
    if (!runtimeLevelAnimator.empty()) womanAnimationController->controller = runtimeLevelAnimator;
    if (isWomanBaseUsed) {
        // The bones get their new names before `Rebind`, so that the animator binds to those
        // names.
        if (SceneObject* skeleton = woman.FindDescendant("Skeleton")) PrefixBones(*skeleton);
        womanAnimationController->Rebind();
    }
}

void Level::TryShowStartPanel() {
    // A bonus level does not wait, even when the current day opens a week.
    if (isBonusLevel) {
        StartLevel();
        return;
    }
    if (UIManager* hud = UIManager::Find()) hud->ShowStartPanel();
}

void Level::StartLevel() {
    UIManager* hud = UIManager::Find();
    if (!hud || !levelData) {
        Log::Error("Level " + sceneObject().name() + " cannot start: " + (levelData ? "no HUD" : "no level data"));
        return;
    }
    const LevelData& data = *levelData;
    // The delayed actions capture these copies and not the level, which may be destroyed before
    // they run.
    bool dialog = data.isDialog, thought = data.isThought, rv = data.isHaveRVOption;
    // A level replaced before its talk is due (a development jump) shows nothing more.
    int level = LevelManager::Get().levelsCreated();
    auto stillPlayed = [level] { return LevelManager::Get().levelsCreated() == level; };
    if (dialog) {
        hud->SetDialog(data.DialogPersonNameText(), data.DialogText());
        // With a question delay of 8 the dialog appears at 5 and stays up for 3.
        CoroutineActions::ExecuteAction(questionStartDelay - 3, [stillPlayed] {
            if (stillPlayed()) UIManager::Get().ShowDialogPanel();
        });
    }
    if (thought) {
        hud->SetThought(data.ThoughtPersonNameText(), data.ThoughtText());
        CoroutineActions::ExecuteAction(questionStartDelay - 3, [stillPlayed] {
            if (stillPlayed()) UIManager::Get().ShowThoughtPanel();
        });
    }
    CoroutineActions::ExecuteAction(cameraMoveDelay, [] {
        if (CameraController* camera = CameraController::Find()) camera->StartMove();
    });
    CoroutineActions::ExecuteAction(questionStartDelay, [dialog, thought, rv, stillPlayed] {
        if (!stillPlayed()) return;
        UIManager* ui = UIManager::Find();
        if (dialog) ui->HideDialogPanel();
        if (thought) ui->HideThoughtPanel();
        if (rv)
            ui->ShowQuestionWithRVOptionPanel();
        else
            ui->ShowQuestionPanel();
    });
    hud->UpdateUI(data);
}
