#pragma once

class ComponentRegistry;
class Installer;

// Registers the component types of the game flow for templates and scenes.
void RegisterGameTypes(ComponentRegistry& registry);

// The game flow's part of start-up: its component types and script commands.
void InstallGame(Installer& app);
