/*
 * Plays the timed particle systems through a coroutine that keeps its own timer. Weak pointers to
 * the component's flag and counter tell the lambdas whether it still exists before they use its
 * members.
 */
#include "ui/effects/LevelCompleteExplosion.h"

#include "game/base/CoroutineActions.h"
#include "platform/scene3d/ParticleSystem.h"

void LevelCompleteExplosion::PlayEffect() {
    auto timer = std::make_shared<float>(0.0f);
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<int> running = running_;
    ++*running_;
    CoroutineActions::DoActionUntilConditionIsTrue(
        [this, timer, alive] { return alive.lock() && *timer < m_lifetime; },
        [this, timer] {
            *timer += Engine::Current().clock().deltaTime();
            for (Entry& entry : m_data) {
                // The delay must be passed, not just reached, so a delay of 0 starts on the first
                // step with time in it.
                if (entry.m_isStarted || entry.m_delay >= *timer) continue;
                if (entry.ps) entry.ps->Play();
                entry.m_isStarted = true;
            }
        },
        [this, alive, running] {
            if (!alive.lock()) return;
            for (Entry& entry : m_data) {
                if (entry.ps) entry.ps->Stop();
                entry.m_isStarted = false;
            }
            if (auto count = running.lock()) --*count;
        });
}
