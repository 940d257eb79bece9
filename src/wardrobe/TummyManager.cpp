/*
 * Turns the week of pregnancy into a belly size from 0 to 1 and blends the belly's transform
 * between two fixed poses. Initialize reads the saved week, and SetTummy without an argument
 * applies it, so Initialize comes first. The same size goes to the level's woman and to the
 * wardrobe's.
 */
#include "wardrobe/TummyManager.h"
#include "game/base/SaveKeys.h"

#include <algorithm>

#include "game/LevelManager.h"
#include "game/MainData.h"
#include "platform/widgets/Animator.h"

namespace {
constexpr float kWeeksOfPregnancy = 40.0f;

// Depth first, the object itself before its children; the first name containing "tummy" wins.
Transform* FindTummy(SceneObject& object) {
    if (object.name().find("tummy") != std::string::npos) return &object.transform();
    for (auto& child : object.children())
        if (Transform* found = FindTummy(*child)) return found;
    return nullptr;
}
}  // namespace

void TummyManager::Initialize() {
    tummySize = static_cast<float>(Engine::Current().preferences().GetInt(SaveKeys::currentWeek, 0)) / kWeeksOfPregnancy;
}

void TummyManager::SetTummy() { SetTummy(tummySize); }

void TummyManager::SetTummy(float size) {
    tummySize = std::clamp(size, 0.0f, 1.0f);
    // Week 40 still gives the full size; from week 41 it is 0, whatever size was passed.
    if (MainData::Get().currentWeek > kWeeksOfPregnancy) tummySize = 0;
    Level* level = LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr;
    if (level && level->womanAnimationController)
        if (Transform* found = FindTummy(level->womanAnimationController->sceneObject())) tummyTr = found;
    if (tummyTr) Apply(*tummyTr);
    if (tummyGarderobeTr) Apply(*tummyGarderobeTr);
}

void TummyManager::Apply(Transform& tummy) const {
    tummy.localPosition = glm::mix(normalPos, pregnantPos, tummySize);
    tummy.SetLocalEulerAngles(glm::mix(normalRot, pregnantRot, tummySize));
    tummy.localScale = glm::mix(normalScale, pregnantScale, tummySize);
}
