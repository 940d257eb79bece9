/*
 * Converts between UTF-8 and code points, one sequence at a time. Decode and Encode share the
 * range from kBadByte up for bytes that belong to no sequence.
 */
#include "platform/engine/Utf8.h"

namespace Utf8 {
// i must be below text.size().
char32_t Decode(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead's high bits give the length: 0xE2 means 3, and a stray continuation byte gives 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool whole = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (byte(i + k) & 0xC0) == 0x80;
    // Moves one byte only, so decoding resumes at the very next byte.
    if (!whole) return kBadByte + byte(i++);
    // Drops the length bits: E2 82 AC starts as 0x2, then becomes 0x82 and 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
    i += length;
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code >= kBadByte) {
        out += static_cast<char>(code - kBadByte);
    } else if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u32string DecodeForDisplay(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = Decode(text, i);
        out.push_back(code >= kBadByte ? kReplacement : code);
    }
    return out;
}
}  // namespace Utf8
