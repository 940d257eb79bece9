/*
 * Keeps one motion state per canvas Animator and turns it into what is drawn. Advance reads the
 * parameters, consumes triggers and counts timers down; MotionOf then derives alpha, offset, scale
 * and flash from that state without changing it. States are keyed by Animator address, with the
 * owning object remembered to tell a reused address apart.
 */
#include "platform/widgets/PanelMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/PanelMotionFlags.h"

namespace {
// Eases 0..1 with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The object itself counts, then each of its ancestors.
bool OnCanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

// Asks whether a flag exists at all, even as false; that separates a hidden panel from one that
// has no show flag.
bool PanelMotion::HasShowFlag(const Animator& animator, const PanelMotionFlags& flags) {
    return std::any_of(flags.show.begin(), flags.show.end(),
                       [&](const std::string& flag) { return animator.HasParameter(flag); });
}

bool PanelMotion::WantsShown(const Animator& animator, const PanelMotionFlags& flags) {
    if (!HasShowFlag(animator, flags)) return true;
    return std::any_of(flags.show.begin(), flags.show.end(),
                       [&](const std::string& flag) { return animator.GetBool(flag); });
}

void PanelMotion::Advance(const Engine& engine, float seconds) {
    // Marks every state stale; the loop marks those it meets, and the rest are erased at the end,
    // so no entry outlives the pass that misses its Animator.
    for (auto& [animator, state] : states_) state.seen = false;
    animating_ = false;
    const PanelMotionFlags& flags = PanelMotionFlags::Of(engine);
    for (Animator* animator : engine.FindObjectsOfType<Animator>()) {
        // Characters' and rooms' animators keep their parameters to themselves.
        if (!OnCanvas(animator->sceneObject())) continue;
        auto [it, added] = states_.try_emplace(animator);
        State& state = it->second;
        // A new Animator can be allocated at a destroyed one's address; a different owner reveals
        // it, and the old motion must not carry over.
        if (!added && state.owner != &animator->sceneObject()) state = State{};
        state.owner = &animator->sceneObject();
        state.seen = true;
        state.target = WantsShown(*animator, flags);
        // A panel starts hidden; one that starts shown animates in.
        if (!HasShowFlag(*animator, flags)) state.shown = 1.0f;
        // A step of 0.05 s moves shown by 0.2, so a full fade takes five such steps. Reversing
        // midway continues from the current value.
        float step = seconds / kShowSeconds;
        state.shown = state.target ? std::min(1.0f, state.shown + step) : std::max(0.0f, state.shown - step);

        // Timers run down before triggers are read, so an animation started in this call keeps its
        // full duration.
        state.flashLeft = std::max(0.0f, state.flashLeft - seconds);
        state.popLeft = std::max(0.0f, state.popLeft - seconds);
        // Loss is read second, so when both triggers are set both are consumed and the loss colour
        // wins.
        for (bool plus : {true, false}) {
            const std::string& trigger = plus ? flags.gainTrigger : flags.lossTrigger;
            if (trigger.empty() || !animator->ConsumeTrigger(trigger)) continue;
            state.flashLeft = kFlashSeconds;
            state.flashPlus = plus;
        }
        if (!flags.popTrigger.empty() && animator->ConsumeTrigger(flags.popTrigger)) state.popLeft = kPopSeconds;

        // Exact comparison works because min and max above land on exactly 1 or 0.
        bool settled = state.shown == (state.target ? 1.0f : 0.0f);
        if (!settled || state.flashLeft > 0.0f || state.popLeft > 0.0f) animating_ = true;
    }
    std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
}

UiMotion PanelMotion::MotionOf(const Animator& animator, const PanelMotionFlags& flags) const {
    UiMotion motion;
    auto it = states_.find(&animator);
    bool known = it != states_.end() && it->second.owner == &animator.sceneObject();
    // With no state yet, the panel takes its final look at once, without a slide.
    if (!known) {
        motion.visible = motion.interactive = WantsShown(animator, flags);
        motion.alpha = motion.visible ? 1.0f : 0.0f;
        return motion;
    }
    const State& state = it->second;
    float eased = Smooth(state.shown);
    motion.visible = state.shown > 0.0f;
    // A panel fading out is still drawn but already refuses input.
    motion.interactive = motion.visible && state.target;
    motion.alpha = eased;
    motion.offset = {0.0f, (1.0f - eased) * kSlideDistance};
    motion.scale = 0.96f + 0.04f * eased;
    // Half a sine wave: no change at the start, 1.15 times the scale with 0.15 s left, and back
    // again at the end.
    if (state.popLeft > 0.0f)
        motion.scale *= 1.0f + kPopScale * std::sin(glm::pi<float>() * (1.0f - state.popLeft / kPopSeconds));
    if (state.flashLeft > 0.0f) {
        // Peaks at 0.7 halfway through, so the flash never covers the panel's own colours
        // entirely.
        float amount = 0.7f * std::sin(glm::pi<float>() * (1.0f - state.flashLeft / kFlashSeconds));
        motion.flash = glm::vec4(glm::vec3(state.flashPlus ? Palette::gain : Palette::loss), amount);
    }
    return motion;
}
