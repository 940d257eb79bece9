#pragma once

class Engine;

// Draws the loaded scenes and the interface after each frame's logic.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Engine& engine) = 0;
};
