#pragma once

class GameApp;

// The story's state fields of "print state" and the development commands
// "dev day N" and "dev week N" of headless scripts.
void InstallGameScript(GameApp& app);
