#pragma once

class ComponentRegistry;
class Installer;

// The network time keeper and its "netTime" field of the script state.
void InstallTime(Installer& app);
void RegisterTimeTypes(ComponentRegistry& registry);
