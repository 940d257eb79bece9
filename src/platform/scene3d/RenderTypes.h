#pragma once

class ComponentRegistry;

// Registers the drawing components (MeshRenderer, Camera, Light, Sky,
// ParticleSystem) for templates and scenes.
void RegisterRenderTypes(ComponentRegistry& registry);
