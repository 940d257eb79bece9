/*
 * Covers the scene and clears it again by driving one quad's opacity from elapsed time. OnFrame
 * compares the level count with the last one seen and calls Play on a change; Play rewinds the
 * time, and Apply turns the resulting alpha into the quad's colour and enabled state. Frame time
 * is unscaled, so the fade ignores the game's time scale.
 */
#include "ui/DayFade.h"

#include <algorithm>

#include "game/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Palette.h"
#include "ui/UiFactory.h"

DayFade& DayFade::Build(SceneObject& root) {
    SceneObject& object = UiFactory::Fill(root, "DayFade");
    object.SetSiblingIndex(0);
    Image& quad = *object.AddComponent<Image>();
    quad.color = Palette::letterbox;
    quad.raycastTarget = false;
    quad.SetEnabled(false);
    DayFade& fade = *object.AddComponent<DayFade>();
    fade.quad_ = &quad;
    return fade;
}

void DayFade::Play() {
    elapsed_ = 0.0f;
    ++count_;
    Apply();
}

float DayFade::alpha() const {
    if (elapsed_ <= kHoldSeconds) return 1.0f;
    float t = std::min(1.0f, (elapsed_ - kHoldSeconds) / kFadeSeconds);
    // Smoothstep eases both ends: at 0.29 s, t is 0.21 / 0.42 = 0.5 and alpha is 0.5.
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

void DayFade::OnFrame() {
    // The first level seen is the saved day, built behind the loading screen: no fade for it.
    if (LevelManager::HasInstance()) {
        int built = LevelManager::Get().levelsCreated();
        if (levelsSeen_ >= 0 && built != levelsSeen_) Play();
        levelsSeen_ = built;
    }
    if (elapsed_ >= kHoldSeconds + kFadeSeconds) return;
    elapsed_ += Engine::Current().clock().unscaledDeltaTime();
    Apply();
}

void DayFade::Apply() {
    if (!quad_) return;
    float a = alpha();
    quad_->color.w = a;
    quad_->SetEnabled(a > 0.0f);
}
