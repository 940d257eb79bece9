#pragma once

class GameApp;

// Drawing and input: registers MeshRenderer, Camera, Light, Sky and
// ParticleSystem for templates; provides TouchInput always, and, for a
// windowed run or a headless run with --render, the window (or offscreen
// surface), the renderer (set on the engine) and UiInput; adds the script
// commands "screenshot FILE", "click X Y" and "swipe X1 Y1 X2 Y2"; and
// writes --screenshot when the run ends.
void InstallRendering(GameApp& app);
