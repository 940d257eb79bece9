#pragma once

class ComponentRegistry;
class Installer;

// The wardrobe's component types, its catalogue, its content check and its
// script state and commands.
void RegisterWardrobeTypes(ComponentRegistry& registry);
void InstallWardrobe(Installer& app);
