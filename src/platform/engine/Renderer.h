#pragma once

#include <functional>

class Engine;

// Draws the loaded scenes and the interface after each frame's logic.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Engine& engine) = 0;
    // The index of the language the texts are shown in: it picks the fonts.
    virtual void SetLanguageIndexSource(std::function<int()> source) = 0;
};
