#pragma once

#include <memory>
#include <vector>

#include "game/base/Manager.h"

class ParticleSystem;

// The celebration at a level's end: particle systems started one after
// another by their own delays, all stopped together after the lifetime.
class LevelCompleteExplosion : public Manager<LevelCompleteExplosion, SingletonKind::Standard> {
    TENDRELL_COMPONENT(LevelCompleteExplosion)
public:
    struct Entry {
        ParticleSystem* ps = nullptr;
        float m_delay = 0.0f;
        bool m_isStarted = false;
    };

    std::vector<Entry> m_data;
    float m_lifetime = 5.0f;

    void PlayEffect();
    int runningTasks() const { return *running_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};
