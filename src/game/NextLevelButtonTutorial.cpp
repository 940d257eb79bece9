#include "game/NextLevelButtonTutorial.h"

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"

void NextLevelButtonTutorial::OnFirstFrame() {
    tutrComplete = Engine::Current().preferences().GetInt(SaveKeys::NextLevelButtonTutorial, 0) == 1;
    if (tutrHand) tutrHand->SetActive(false);
    if (!tutrComplete) StartTutorial();
}

void NextLevelButtonTutorial::StartTutorial() {
    if (!nextLevelButton || listener_ >= 0) return;
    if (tutrHand) tutrHand->SetActive(true);
    listener_ = nextLevelButton->onClick.AddListener([this] { CompleteTutr(); });
}

void NextLevelButtonTutorial::CompleteTutr() {
    tutrComplete = true;
    Engine::Current().preferences().SetInt(SaveKeys::NextLevelButtonTutorial, 1);
    if (tutrHand) tutrHand->SetActive(false);
    if (nextLevelButton && listener_ >= 0) nextLevelButton->onClick.RemoveListener(listener_);
    listener_ = -1;
}
