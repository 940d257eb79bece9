/*
 * Looks up a shape by name, ignoring case, spaces, underscores and hyphens, so "Rounded Box" and
 * "rounded_box" both match "roundedbox".
 */
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

bool MeshRenderer::ParsePrimitive(std::string_view name, MeshPrimitive& out) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keys here must be lower case without separators, or no name can match them.
    static constexpr std::pair<std::string_view, MeshPrimitive> kNames[] = {
        {"cube", MeshPrimitive::Cube},       {"sphere", MeshPrimitive::Sphere}, {"cylinder", MeshPrimitive::Cylinder},
        {"capsule", MeshPrimitive::Capsule}, {"cone", MeshPrimitive::Cone},     {"plane", MeshPrimitive::Plane},
        {"torus", MeshPrimitive::Torus},     {"roundedbox", MeshPrimitive::RoundedBox}, {"coin", MeshPrimitive::Coin},
    };
    auto it = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& entry) { return entry.first == key; });
    // out keeps its old value when the name is unknown.
    if (it == std::end(kNames)) return false;
    out = it->second;
    return true;
}
