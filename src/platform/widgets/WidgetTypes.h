#pragma once

class ComponentRegistry;

// Registers the engine's own component types (widgets, animator) for templates.
void RegisterWidgetTypes(ComponentRegistry& registry);
