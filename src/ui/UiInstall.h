#pragma once

class ComponentRegistry;
class Installer;

// The HUD and its windows: their component types and the script's view of them.
void RegisterUiTypes(ComponentRegistry& registry);
void InstallUi(Installer& app);
