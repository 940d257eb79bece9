#pragma once

#include <string>
#include <vector>

#include "game/LevelData.h"
#include "platform/engine/Component.h"

class Animator;
class SceneObject;
class Transform;

// The root component of every level template: the day's talk and question,
// the heroine's place, the camera path and the flags that steer the flow.
class Level : public Component {
    TENDRELL_COMPONENT(Level)
public:
    const LevelData* levelData = nullptr;
    bool isShouldShowDecorMenuAtEnd = false;
    int decorMenuType = 0;
    float questionStartDelay = 0;
    float cameraMoveDelay = 0;
    Transform* cameraPathParent = nullptr;
    Animator* womanAnimationController = nullptr;
    std::string runtimeLevelAnimator;
    Transform* womanLevelTr = nullptr;
    Transform* womanSkinLevelTr = nullptr;
    bool isSpecialBonusOnEnd = false;
    bool isOfferGiftLevel = false;
    bool isBonusLevel = false;
    std::string nextLevel;  // template path of the level played next
    std::string bonusLevelName;
    std::string bonusLevelSprite;
    bool isForceChangeSkin = false;
    std::string dressToForceWear;
    std::string dressToGift;
    int dressToGiftNum = 0;
    std::string dressGiftTaken;
    bool isLastGiftChangeSkinLevel = false;
    bool isWomanBaseUsed = false;

    std::vector<Transform*> cameraPath;

    void SetWomanRuntimeAnimator();
    void TryShowStartPanel();
    void StartLevel();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
