/*
 * Tests two text rules: which language index a device's tag selects, and how UTF-8 with broken
 * bytes is decoded, either without loss or for display.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/LanguageTag.h"
#include "platform/engine/Utf8.h"

namespace {

// The one rule for device language tags, used by the text tables and the fonts.
TEST(LanguageIndexOfTag, FollowsTheScriptThenTheRegion) {
    // A script beats a region: "zh-Hans-TW" gives 3 although "zh-TW" gives 4. Unlisted languages
    // and an empty tag fall back to 0, the same as English.
    const std::pair<const char*, int> cases[] = {
        {"en-US", 0}, {"ja", 1},          {"ru_RU", 2},      {"zh", 3},          {"zh-CN", 3},
        {"zh-TW", 4}, {"zh_HK", 4},       {"zh-Hant", 4},    {"zh-hant", 4},     {"zh-Hans-TW", 3},
        {"fr-CA", 5}, {"de", 6},          {"es-419", 7},     {"ko-KR", 8},       {"it", 0},
        {"", 0},      {"zh-Hant-CN", 4},  {"pt-BR", 0},
    };
    for (const auto& [tag, index] : cases) EXPECT_EQ(LanguageIndexOfTag(tag), index) << tag;
}

std::string RoundTrip(const std::string& text) {
    std::string out;
    // The loop has no step of its own: Decode moves i forward, and must do so even on a bad byte
    // or the loop would not end.
    for (std::size_t i = 0; i < text.size();) Utf8::Encode(Utf8::Decode(text, i), out);
    return out;
}

TEST(Utf8, BadBytesPassThroughAndShowAsTheReplacementCharacter) {
    const std::string cases[] = {"plain", "Анна", "アンナ 안나", "emoji \xF0\x9F\x8D\xBC",
                                 "cut \xE3\x82", "lone \x80 byte", "bad \xC3\x28 pair", "\xFF"};
    for (const std::string& text : cases) EXPECT_EQ(RoundTrip(text), text);
    // Only the bad lead byte is replaced; the bracket after it survives. A cut sequence gives one
    // replacement for each of its bytes.
    EXPECT_EQ(Utf8::DecodeForDisplay("a\xC3\x28"), (std::u32string{U'a', Utf8::kReplacement, U'('}));
    EXPECT_EQ(Utf8::DecodeForDisplay("\xE3\x82"), (std::u32string{Utf8::kReplacement, Utf8::kReplacement}));
    EXPECT_EQ(Utf8::DecodeForDisplay("Я"), std::u32string{U'Я'});
}

}  // namespace
