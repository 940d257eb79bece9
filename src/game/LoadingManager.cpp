/*
 * Starts loading the game scene on the first frame while OnFrame moves the bar. Finish runs once
 * the load's callback has set isLoaded and the bar is full, so the slower of the two decides when
 * the loading scene goes.
 */
#include "game/LoadingManager.h"

#include <algorithm>

#include "game/CollectorScript.h"
#include "game/base/CoroutineActions.h"
#include "platform/widgets/Image.h"

namespace {
constexpr const char* kGameScene = "Main1";
constexpr const char* kLoadingScene = "Loading";
}  // namespace

float LoadingManager::Fill() const { return progressBar ? progressBar->fillAmount : 1.0f; }

void LoadingManager::OnFirstFrame() {
    if (afterGDPRCheck) afterGDPRCheck->SetActive(true);
    StartLoading();
    CoroutineActions::WaitForConditionAndDoAction([this] { return isLoaded && Fill() >= 1.0f; },
                                                  [this] { Finish(); });
}

void LoadingManager::StartLoading() {
    auto operation = Engine::Current().LoadSceneAsync(kGameScene);
    operation->completed.push_back([this] {
        Log::Info("DestroyCollector");
        if (CollectorScript* collector = CollectorScript::Find()) Engine::Current().Destroy(collector->sceneObject());
        isLoaded = true;
    });
}

void LoadingManager::OnFrame() {
    // With no bar, Fill() reports 1 and only the load is waited for.
    if (!progressBar) return;
    float step = std::clamp(Engine::Current().clock().deltaTime(), 0.0f, 1.0f);
    float fill = progressBar->fillAmount;
    // Aiming at 1.1 lets the bar reach 1: the gap to 1.1 decays exponentially and is down to 0.1
    // after about 2.4 seconds, while a target of 1 would only be approached.
    progressBar->fillAmount = std::clamp(fill + (1.1f - fill) * step, 0.0f, 1.0f);
}

void LoadingManager::Finish() {
    Engine& engine = Engine::Current();
    if (Scene* game = engine.FindScene(kGameScene)) engine.SetActiveScene(game);
    engine.UnloadSceneAsync(kLoadingScene);
}
