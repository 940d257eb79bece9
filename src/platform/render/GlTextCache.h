#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/TextLayout.h"

// Drawn texts as textures, kept while they are in use: the least recently
// drawn go first once the cache holds more than its budget of pixels.
class GlTextCache {
public:
    struct Entry {
        unsigned int texture = 0;  // one coverage channel
        int width = 0, height = 0;  // the laid-out text
        int pixelSize = 0;
        bool fits = true;
        // Clear texels around the text in its texture: ink that reaches the
        // layout's edge would otherwise be cut straight by the quad's border.
        int padding = 0;
    };

    GlTextCache(TextLayout& layout, std::size_t budgetPixels) : layout_(layout), budget_(budgetPixels) {}
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    Entry Get(const std::string& text, const TextLayout::Style& style);
    std::size_t size() const { return entries_.size(); }
    std::size_t pixels() const { return pixels_; }

private:
    using Item = std::pair<std::string, Entry>;

    TextLayout& layout_;
    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::list<Item> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
};
