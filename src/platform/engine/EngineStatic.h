#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"

// A static value of the game that belongs to the engine that set it: each new
// engine (each test) starts with a fresh T.
template <class T>
class EngineStatic {
public:
    T& Get() {
        if (generation_ != Engine::Generation()) {
            value_ = T{};
            generation_ = Engine::Generation();
        }
        return value_;
    }

private:
    T value_{};
    std::uint64_t generation_ = 0;
};
