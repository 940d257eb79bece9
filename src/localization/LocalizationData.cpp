#include "localization/LocalizationData.h"

#include <cstdint>

#include "localization/LocalizationDatabase.h"
#include "platform/engine/Utf8.h"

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

std::string ToUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) Utf8::Encode(UpperCase(Utf8::Decode(text, i)), out);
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
