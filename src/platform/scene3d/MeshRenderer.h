#pragma once

#include <string>
#include <string_view>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// Built-in shapes, each about one unit across, centred on the object.
enum class MeshPrimitive { Cube, Sphere, Cylinder, Capsule, Cone, Plane, Torus, RoundedBox, Coin };

// Draws a built-in shape at its object's world transform.
class MeshRenderer : public Component {
    TENDRELL_COMPONENT(MeshRenderer)
public:
    MeshPrimitive primitive = MeshPrimitive::Cube;
    glm::vec4 color{1.0f};
    std::string texture;      // a sprite name under assets/sprites, or empty
    float roundness = 0.15f;  // corner radius of a rounded box, in units
    float shininess = 0.15f;  // 0 matte clay .. 1 glossy
    // Drawn after the interface, over it (coins that fly into the HUD).
    bool drawOverUi = false;

    // "cube", "sphere", "rounded box" / "roundedBox", ...; false when unknown.
    static bool ParsePrimitive(std::string_view name, MeshPrimitive& out);
};
