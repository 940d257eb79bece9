/*
 * Turns a text and its style into a one-channel texture and keeps it for the next request. Get
 * looks the pair up by a string key: a hit moves the entry to the front of the list, while a miss
 * lays the text out, uploads it and then drops entries from the back until the pixel budget holds.
 * The index points into the list, so both must change together.
 */
#include "platform/render/GlTextCache.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace {
constexpr int kPadding = 2;
}  // namespace

GlTextCache::~GlTextCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GlTextCache::Entry GlTextCache::Get(const std::string& text, const TextLayout::Style& style) {
    // The separators keep neighbouring fields apart: 1, 23 and 12, 3 would otherwise share a key.
    std::string key = text;
    key += '\x1f';
    for (int field : {style.pixelSize, static_cast<int>(style.bold), static_cast<int>(style.alignment), style.maxWidth,
                      style.maxHeight, static_cast<int>(style.shrinkToFit), style.minPixelSize, style.languageIndex}) {
        key += std::to_string(field);
        key += ',';
    }
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the list node itself, so the iterator held in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->second;
    }
    TextLayout::Image image = layout_.Render(text, style);
    Entry entry;
    entry.width = image.width;
    entry.height = image.height;
    entry.pixelSize = image.pixelSize;
    entry.fits = image.fits;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    entry.padding = kPadding;
    int paddedWidth = image.width + 2 * kPadding, paddedHeight = image.height + 2 * kPadding;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) * paddedHeight, 0);
    if (!image.coverage.empty()) {
        for (int y = 0; y < image.height; ++y)
            std::copy_n(image.coverage.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                        padded.begin() + static_cast<std::ptrdiff_t>(y + kPadding) * paddedWidth + kPadding);
    }
    // A row of single bytes need not be a multiple of 4 long, as the default alignment expects.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, paddedWidth, paddedHeight, 0, GL_RED, GL_UNSIGNED_BYTE, padded.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    entries_.emplace_front(key, entry);
    index_[key] = entries_.begin();
    // Counted without the padding; the eviction below must subtract the same product.
    pixels_ += static_cast<std::size_t>(entry.width) * entry.height;
    // The newest entry always stays, even when it alone is over the budget.
    while (pixels_ > budget_ && entries_.size() > 1) {
        Item& oldest = entries_.back();
        pixels_ -= static_cast<std::size_t>(oldest.second.width) * oldest.second.height;
        glDeleteTextures(1, &oldest.second.texture);
        // oldest refers into the list node, so the index entry goes before the node does.
        index_.erase(oldest.first);
        entries_.pop_back();
    }
    // The texture still belongs to the cache: a later Get may evict and delete it.
    return entry;
}
