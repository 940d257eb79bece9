#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 to code points and back, with one rule for bad bytes everywhere: a
// byte that does not start a whole, well-formed sequence decodes on its own
// as kBadByte + its value, and encodes back as that same byte, so text passes
// through unchanged; a drawn text shows it as the replacement character.
namespace Utf8 {
inline constexpr char32_t kBadByte = 0x110000;
inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at text[i]; i moves past it.
char32_t Decode(std::string_view text, std::size_t& i);
void Encode(char32_t code, std::string& out);
// Every code point, bad bytes as the replacement character (for drawing).
std::u32string DecodeForDisplay(std::string_view text);
}  // namespace Utf8
