#pragma once

#include <string>

// How the game's surface is opened: a resizable portrait window, or an
// invisible offscreen surface for headless drawing.
struct WindowOptions {
    int width = 540;
    int height = 960;
    bool offscreen = false;
    bool vsync = true;
    std::string title = "Tendrell";
};
