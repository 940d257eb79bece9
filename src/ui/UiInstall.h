#pragma once

class ComponentRegistry;
class GameApp;

// The HUD and its windows: their component types and the script's view of them.
void RegisterUiTypes(ComponentRegistry& registry);
void InstallUi(GameApp& app);
