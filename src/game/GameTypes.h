#pragma once

class ComponentRegistry;

// Registers the component types of the game flow for templates and scenes.
void RegisterGameTypes(ComponentRegistry& registry);
