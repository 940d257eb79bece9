#include "localization/LocalizationData.h"

#include <cstdint>

#include "localization/LocalizationDatabase.h"

namespace {
char32_t UpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
    if (c == 0xFF) return 0x178;                               // ÿ
    if (c == 0x131) return U'I';                               // dotless ı
    // Latin Extended-A pairs: upper at the even code in most runs, at the odd
    // code in the two runs from Ĺ and from Ź.
    bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    bool evenUpperRun = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if (evenUpperRun && c % 2 == 1) return c - 1;
    if (oddUpperRun && c % 2 == 0) return c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ѐ..џ
    return c;
}

// Decodes one UTF-8 sequence at text[i]; an invalid byte is kept as it is.
char32_t Decode(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return static_cast<char32_t>(0x110000 + byte(i++));
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c >= 0x110000) {
        out += static_cast<char>(c - 0x110000);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) Encode(UpperCase(Decode(text, i)), out);
    return out;
}
}  // namespace

std::string LocalizationData::GetString() const { return GetString(LocalizationDatabase::GlobalLanguageNum()); }

std::string LocalizationData::GetString(int num) const {
    if (num < 0 || num >= static_cast<int>(locals.size())) return "";
    return locals[static_cast<std::size_t>(num)];
}

void LocalizationData::ToUpperAll() {
    for (std::string& text : locals) text = ToUpper(text);
}
