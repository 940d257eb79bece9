#pragma once

#include <functional>

class Engine;

// Runs the game in its window until the window is closed or the game quits:
// SDL events become presses, touches and keys; each frame steps the engine
// by the real time that passed (at most a quarter second); a frame is drawn
// only when the picture changes, and while nothing moves the loop sleeps in
// SDL_WaitEventTimeout, still stepping a few times a second for the game's
// timers. Needs the window and renderer that InstallRendering provides.
// betweenFrames, when set, runs before each step. Returns the exit status.
int RunWindowed(Engine& engine, const std::function<void()>& betweenFrames = {});
