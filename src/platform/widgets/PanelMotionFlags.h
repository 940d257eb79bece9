#pragma once

#include <string>
#include <vector>

class Engine;

// The animation parameters that move a panel. The game names them and gives
// them to the engine as a service; without it no panel moves.
struct PanelMotionFlags {
    std::vector<std::string> show;  // the object is shown while any of these is true
    std::string gainTrigger;        // flashes it the gain colour
    std::string lossTrigger;        // flashes it the loss colour
    std::string popTrigger;         // pops its scale

    // The engine's flags, or none.
    static const PanelMotionFlags& Of(const Engine& engine);
};
