#pragma once

class Installer;

// Registers the level camera for templates and scenes.
void InstallCamera(Installer& app);
