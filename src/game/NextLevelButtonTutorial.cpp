/*
 * Shows a hint at a button until it is first pressed, and stores that it was. A listener id of 0
 * or more means the hint is on: StartTutorial sets it, CompleteTutr clears it, and OnFrame moves
 * the hand only in between.
 */
#include "game/NextLevelButtonTutorial.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UiRect.h"

namespace {
// A nudge towards the button about once a second, far enough to catch the eye.
constexpr float kNudgePeriod = 0.9f;
constexpr float kNudgeDistance = 22.0f;
}  // namespace

void NextLevelButtonTutorial::OnFirstFrame() {
    tutrComplete = Engine::Current().preferences().GetInt(SaveKeys::NextLevelButtonTutorial, 0) == 1;
    ShowHint(false);
    if (!tutrComplete) StartTutorial();
}

void NextLevelButtonTutorial::StartTutorial() {
    // A second call while the hint is on stops here, so the button never gets two listeners from
    // it.
    if (!nextLevelButton || listener_ >= 0) return;
    ShowHint(true);
    listener_ = nextLevelButton->onClick.AddListener([this] { CompleteTutr(); });
}

void NextLevelButtonTutorial::OnFrame() {
    if (!isShowing() || !tutrHand || !tutrHand->activeInHierarchy()) return;
    // Unscaled time keeps the hand moving when game time is slowed or stopped.
    nudgeSeconds_ = std::fmod(nudgeSeconds_ + Engine::Current().clock().unscaledDeltaTime(), kNudgePeriod);
    // The cosine takes the hand smoothly from 0 to 22 at 0.45 seconds and back to 0 at 0.9.
    PlaceHand(kNudgeDistance * (0.5f - 0.5f * std::cos(2.0f * glm::pi<float>() * nudgeSeconds_ / kNudgePeriod)));
}

void NextLevelButtonTutorial::PlaceHand(float nudge) {
    UiRect* rect = tutrHand->GetComponent<UiRect>();
    if (!rect) return;
    // The resting edges are read once, before the first shift; reading them each frame would add
    // nudge upon nudge.
    if (!handPlaced_) {
        handLeft_ = rect->offsetMin.x;
        handRight_ = rect->offsetMax.x;
        handPlaced_ = true;
    }
    rect->offsetMin.x = handLeft_ + nudge;
    rect->offsetMax.x = handRight_ + nudge;
}

void NextLevelButtonTutorial::ShowHint(bool shown) {
    if (tutrHand) tutrHand->SetActive(shown);
    if (tutrSpotlight) tutrSpotlight->SetActive(shown);
}

void NextLevelButtonTutorial::CompleteTutr() {
    tutrComplete = true;
    Engine::Current().preferences().SetInt(SaveKeys::NextLevelButtonTutorial, 1);
    ShowHint(false);
    if (nextLevelButton && listener_ >= 0) nextLevelButton->onClick.RemoveListener(listener_);
    listener_ = -1;
}
