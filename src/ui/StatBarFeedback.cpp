/*
 * Animates the answer to a value change with two countdowns, one for the glow and one for the
 * floating chip. Play sets the text, colour and countdowns, OnFrame feeds elapsed time to Step
 * while either is running, and Step derives the whole pose from the time left. Hide puts the chip
 * back at its resting place.
 */
#include "ui/StatBarFeedback.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"

std::string StatBarFeedback::DeltaText(int change) {
    // Negative numbers bring their own sign: 20 gives "+20" and -40 gives "-40".
    std::string text = change > 0 ? "+" : "";
    return text.append(std::to_string(change));
}

void StatBarFeedback::Play(int change) {
    if (!deltaChip || !deltaText) return;
    if (change == 0) {
        // A new answer's news replaces the old: a bar it leaves shows nothing.
        lastDelta_.clear();
        glowLeft_ = floatLeft_ = 0.0f;
        if (glow) glow->SetEnabled(false);
        Hide();
        return;
    }
    UiRect* rect = deltaChip->sceneObject().GetComponent<UiRect>();
    // The resting place is read once, before the first float. Reading it again during a float
    // would take the raised position as the new rest, and the chip would creep upwards.
    if (!placed_ && rect) {
        chipMin_ = rect->offsetMin;
        chipMax_ = rect->offsetMax;
        placed_ = true;
    }
    lastDelta_ = DeltaText(change);
    gain_ = change > 0;
    deltaText->text = lastDelta_;
    glowLeft_ = glow ? kGlowSeconds : 0.0f;
    floatLeft_ = kFloatSeconds;
    if (glow) {
        glow->color = gain_ ? Palette::gain : Palette::loss;
        glow->SetEnabled(true);
    }
    deltaChip->sceneObject().SetActive(true);
    // A step of no time sets the starting pose at once, so a restarted chip drops back before the
    // next frame.
    Step(0.0f);
}

std::string StatBarFeedback::glowing() const {
    if (glowLeft_ <= 0.0f) return "";
    return gain_ ? "gain" : "loss";
}

void StatBarFeedback::OnFrame() {
    if (glowLeft_ > 0.0f || floatLeft_ > 0.0f) Step(Engine::Current().clock().unscaledDeltaTime());
}

void StatBarFeedback::Step(float seconds) {
    glowLeft_ = std::max(0.0f, glowLeft_ - seconds);
    floatLeft_ = std::max(0.0f, floatLeft_ - seconds);
    // The glow swells and fades once; the chip rises, easing out, and fades in its last part.
    if (glow) {
        float glowAt = 1.0f - glowLeft_ / kGlowSeconds;
        // Half a sine wave: with 0.3 of 0.6 seconds left, glowAt is 0.5, the sine is 1 and the
        // alpha peaks at 0.85.
        glow->color.w = glowLeft_ > 0.0f ? kGlowAlpha * std::sin(glm::pi<float>() * glowAt) : 0.0f;
        if (glowLeft_ <= 0.0f) glow->SetEnabled(false);
    }

    float at = 1.0f - floatLeft_ / kFloatSeconds;
    // Halfway through, at is 0.5 and the rise is already 60 * 0.75 = 45 pixels. The alpha holds at
    // 1 until 0.6 and is down to 0.5 when at is 0.8.
    float rise = kRise * (1.0f - (1.0f - at) * (1.0f - at));
    float alpha = at < kFadeFrom ? 1.0f : 1.0f - (at - kFadeFrom) / (1.0f - kFadeFrom);
    if (UiRect* rect = deltaChip->sceneObject().GetComponent<UiRect>()) {
        rect->offsetMin = chipMin_ - glm::vec2(0.0f, rise);
        rect->offsetMax = chipMax_ - glm::vec2(0.0f, rise);
    }
    deltaChip->color.w = alpha * 0.92f;
    glm::vec4 ink = gain_ ? Palette::gain : Palette::loss;
    deltaText->color = {ink.r, ink.g, ink.b, alpha};
    if (floatLeft_ <= 0.0f) Hide();
}

void StatBarFeedback::Hide() {
    deltaChip->sceneObject().SetActive(false);
    if (UiRect* rect = deltaChip->sceneObject().GetComponent<UiRect>(); rect && placed_) {
        rect->offsetMin = chipMin_;
        rect->offsetMax = chipMax_;
    }
}
