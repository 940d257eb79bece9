#pragma once

#include <glm/glm.hpp>

// The game's colours: soft pink, peach and cream surfaces, plum text, mint and
// coral accents. Layouts and the renderer's own drawings use these.
struct Palette {
    static constexpr glm::vec4 kCream{1.000f, 0.965f, 0.925f, 1.0f};
    static constexpr glm::vec4 kPink{0.969f, 0.851f, 0.890f, 1.0f};
    static constexpr glm::vec4 kRose{0.878f, 0.400f, 0.561f, 1.0f};
    static constexpr glm::vec4 kPeach{1.000f, 0.835f, 0.725f, 1.0f};
    static constexpr glm::vec4 kPlum{0.290f, 0.176f, 0.310f, 1.0f};
    static constexpr glm::vec4 kPlumSoft{0.549f, 0.353f, 0.431f, 1.0f};
    static constexpr glm::vec4 kMint{0.478f, 0.851f, 0.706f, 1.0f};
    static constexpr glm::vec4 kCoral{1.000f, 0.478f, 0.420f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kShadow{0.290f, 0.176f, 0.310f, 0.20f};
    // Around the letterboxed canvas when the window's shape differs from a phone's.
    static constexpr glm::vec4 kLetterbox{0.204f, 0.133f, 0.220f, 1.0f};
    static constexpr glm::vec4 kSkyTop{0.984f, 0.784f, 0.827f, 1.0f};
    static constexpr glm::vec4 kSkyBottom{1.000f, 0.929f, 0.851f, 1.0f};
};
