#pragma once

class ComponentRegistry;
class GameApp;

// The network time keeper and its "netTime" field of the script state.
void InstallTime(GameApp& app);
void RegisterTimeTypes(ComponentRegistry& registry);
