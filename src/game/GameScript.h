#pragma once

class Installer;

// The story's state fields of "print state", the development commands
// "dev day N" and "dev week N", and "prefs" (the saved keys as one JSON line)
// of headless scripts.
void InstallGameScript(Installer& app);
