#pragma once

#include <cstdint>

#include <glm/glm.hpp>

// A colour from 0xRRGGBBAA.
constexpr glm::vec4 PaletteColour(std::uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
            (rgba & 0xff) / 255.0f};
}

// The game's one palette: soft pink, peach and cream surfaces with plum text;
// mint for what is gained, coral for what is lost. A bar's change flashes the
// stronger gain and loss colours, which read as such over any bar's own colour.
// The interface, the panel motion and the renderer all take their colours from here.
struct Palette {
    static constexpr glm::vec4 cream = PaletteColour(0xfff6ecff);
    static constexpr glm::vec4 peach = PaletteColour(0xffd9c2ff);
    static constexpr glm::vec4 pink = PaletteColour(0xf7c6d6ff);
    static constexpr glm::vec4 rose = PaletteColour(0xe0668fff);
    static constexpr glm::vec4 lavender = PaletteColour(0xe6dbf5ff);
    static constexpr glm::vec4 plum = PaletteColour(0x5b2a4eff);
    static constexpr glm::vec4 plumSoft = PaletteColour(0x8c5a6eff);
    static constexpr glm::vec4 mint = PaletteColour(0x7fd6b0ff);
    static constexpr glm::vec4 coral = PaletteColour(0xf27c6eff);
    static constexpr glm::vec4 gold = PaletteColour(0xf5c04aff);
    static constexpr glm::vec4 gain = PaletteColour(0x2fbf66ff);
    static constexpr glm::vec4 loss = PaletteColour(0xe23d3dff);
    static constexpr glm::vec4 white = PaletteColour(0xffffffff);
    static constexpr glm::vec4 track = PaletteColour(0xf3e3e8ff);
    static constexpr glm::vec4 shade = PaletteColour(0x3a1a3299);   // behind a modal window
    static constexpr glm::vec4 shadow = PaletteColour(0x4a2d4f33);  // under cards and buttons
    // Around the letterboxed canvas when the window's shape differs from a phone's.
    static constexpr glm::vec4 letterbox = PaletteColour(0x342238ff);
    static constexpr glm::vec4 skyTop = PaletteColour(0xfbc8d3ff);
    static constexpr glm::vec4 skyBottom = PaletteColour(0xffedd9ff);
};
