#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/FontLibrary.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "platform/render/TextLayout.h"

namespace {

class RenderTextTest : public ::testing::Test {
protected:
    static std::filesystem::path FontsFile() {
        const char* assets = std::getenv("TENDRELL_ASSETS");
        return std::filesystem::path(assets && *assets ? assets : TENDRELL_SOURCE_ASSETS) / "fonts.json";
    }
    void SetUp() override {
        if (!fonts_.Font(FontFamily::Latin, false, 24) || !fonts_.Font(FontFamily::Japanese, false, 24))
            GTEST_SKIP() << "the game's fonts are not installed (tools/install-deps.sh)";
    }
    TextLayout::Image Render(const std::string& text, int languageIndex, int maxWidth = 0, int maxHeight = 0,
                             bool shrink = false, int size = 48) {
        TextLayout::Style style;
        style.pixelSize = size;
        style.languageIndex = languageIndex;
        style.maxWidth = maxWidth;
        style.maxHeight = maxHeight;
        style.shrinkToFit = shrink;
        return layout_.Render(text, style);
    }
    static int Ink(const TextLayout::Image& image) {
        return static_cast<int>(std::count_if(image.coverage.begin(), image.coverage.end(), [](auto a) { return a > 128; }));
    }

    FontLibrary fonts_{FontsFile()};
    TextLayout layout_{fonts_};
};

TEST_F(RenderTextTest, EveryScriptDrawsItsOwnGlyphsNotMissingBoxes) {
    struct Case {
        const char* text;
        int language;
    };
    // Each in its own language, and each under English, where the CJK font
    // only fills in the glyphs the Latin font lacks.
    const Case cases[] = {{"日本語", 1}, {"한국어", 8}, {"简体中文", 3}, {"繁體中文", 4}, {"Привет", 2},
                          {"日本語", 0}, {"한국어", 0}, {"简体中文", 0}, {"Привет", 0},  {"Ça va, Zoë?", 5}};
    for (const Case& c : cases) {
        TextLayout::Image real = Render(c.text, c.language);
        std::string boxesText;  // one missing glyph per character
        for (const char* at = c.text; *at; ++at)
            if ((static_cast<unsigned char>(*at) & 0xC0) != 0x80) boxesText += "\uFFFF";
        TextLayout::Image boxes = Render(boxesText, c.language);
        EXPECT_GT(Ink(real), 150) << c.text << " in language " << c.language;
        bool same = real.width == boxes.width && real.height == boxes.height && real.coverage == boxes.coverage;
        EXPECT_FALSE(same) << c.text << " is drawn as missing-glyph boxes";
        EXPECT_NE(Ink(real), Ink(boxes)) << c.text;
    }
}

TEST_F(RenderTextTest, WrapsWordsOfAlphabetsAndCharactersOfCjk) {
    TextLayout::Image one = Render("wonderful", 0);
    TextLayout::Image two = Render("wonderful wonderful", 0, one.width + 20);
    EXPECT_EQ(two.lines, 2) << "breaks at the space, not inside a word";
    EXPECT_LE(two.width, one.width + 20);

    TextLayout::Image longJapanese = Render("今日はとても良い天気ですね。散歩に行きましょう。", 1, 300);
    EXPECT_GT(longJapanese.lines, 2) << "Japanese wraps without spaces";
    EXPECT_LE(longJapanese.width, 300);

    TextLayout::Image russian = Render("Добро пожаловать домой, дорогая", 2, 400);
    EXPECT_GT(russian.lines, 1);
    EXPECT_LE(russian.width, 400);

    TextLayout::Image word = Render("Supercalifragilisticexpialidocious", 0, 200);
    EXPECT_GT(word.lines, 1) << "a word longer than the line breaks between letters";
    EXPECT_LE(word.width, 200);

    TextLayout::Image paragraphs = Render("one\ntwo\n\nfour", 0);
    EXPECT_EQ(paragraphs.lines, 4);
}

TEST_F(RenderTextTest, ShrinksToFitItsBoxOrReportsOverflow) {
    const std::string story = "She smiled and said the baby would love the little yellow room by the window.";
    TextLayout::Image shrunk = Render(story, 0, 400, 120, true, 48);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.pixelSize, 48);
    EXPECT_LE(shrunk.width, 400);
    EXPECT_LE(shrunk.height, 120);

    TextLayout::Image kept = Render(story, 0, 400, 120, false, 48);
    EXPECT_FALSE(kept.fits) << "too tall at its size: the renderer clips it to the box";
    EXPECT_EQ(kept.pixelSize, 48);

    TextLayout::Image small = Render("Hi", 0, 400, 120, true, 48);
    EXPECT_EQ(small.pixelSize, 48) << "text that fits keeps its size";
}

TEST_F(RenderTextTest, ShrinksBeforeCuttingAWordButNoFurtherThanItsFloor) {
    TextLayout::Style style;
    style.pixelSize = 64;
    style.bold = true;
    style.shrinkToFit = true;
    style.maxWidth = layout_.Measure("EINSTELLUNGEN", style).width * 8 / 10;
    style.maxHeight = 200;  // room for two lines: only a shrink keeps the word whole
    TextLayout::Image whole = layout_.Measure("EINSTELLUNGEN", style);
    EXPECT_FALSE(whole.brokenWord);
    EXPECT_EQ(whole.lines, 1);
    EXPECT_LT(whole.pixelSize, 64);
    EXPECT_GE(whole.pixelSize, 64 * 7 / 10);

    style.minPixelSize = 60;  // the floor comes first: the word is cut and says so
    TextLayout::Image cut = layout_.Measure("EINSTELLUNGEN", style);
    EXPECT_EQ(cut.pixelSize, 60);
    EXPECT_TRUE(cut.brokenWord);
    EXPECT_GT(cut.lines, 1);

    // Japanese and Chinese break between any two characters: no shrink needed.
    style.languageIndex = 1;
    style.minPixelSize = 0;
    style.maxWidth = layout_.Measure("データ設定を管理", style).width * 7 / 10;
    TextLayout::Image japanese = layout_.Measure("データ設定を管理", style);
    EXPECT_FALSE(japanese.brokenWord);
    EXPECT_EQ(japanese.pixelSize, 64);
    EXPECT_EQ(japanese.lines, 2);
}

TEST_F(RenderTextTest, NoParagraphEndsOnALoneCharacterOrWord) {
    struct Case {
        const char* text;
        int language;
        const char* lastWord;  // the last word of the first line, before the lone character
    };
    const Case cases[] = {{"データ設定を管理", 1, "管"}, {"Yes, can I?", 0, "can"}, {"喜欢这款游戏吗？请给我们评分吧！", 3, "分"}};
    for (const Case& c : cases) {
        TextLayout::Style style;
        style.pixelSize = 48;
        style.languageIndex = c.language;
        std::string text = c.text;
        std::size_t cut = text.rfind(c.lastWord);
        std::string head = text.substr(0, cut + std::string(c.lastWord).size());
        // Just wide enough for everything but the last character, and for the new last line.
        style.maxWidth = std::max(layout_.Measure(head, style).width, layout_.Measure(text.substr(cut), style).width) + 2;
        TextLayout::Image image = layout_.Measure(text, style);
        EXPECT_EQ(image.lines, 2) << c.text;
        EXPECT_FALSE(image.loneLastCharacter) << c.text;
    }
    // An answer does not leave its last word alone either: "the" comes down to "test".
    TextLayout::Style answer;
    answer.pixelSize = 48;
    const std::string head = "Wake him with breakfast and the";
    answer.maxWidth = layout_.Measure(head, answer).width + 2;
    TextLayout::Image wrapped = layout_.Measure(head + " test", answer);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, layout_.Measure("Wake him with breakfast and", answer).width);
    // French keeps "?" with its word across the no-break space before it.
    TextLayout::Style french;
    french.pixelSize = 48;
    french.languageIndex = 5;
    french.maxWidth = layout_.Measure("Un jeu", french).width + 1;
    TextLayout::Image question = layout_.Measure("Un jeu\u00A0?", french);
    EXPECT_EQ(question.lines, 2);
    EXPECT_LT(question.width, layout_.Measure("Un jeu", french).width) << "\"jeu ?\" went down whole";
    // A single word cannot give one up: the layout says so.
    TextLayout::Style narrow;
    narrow.pixelSize = 48;
    narrow.languageIndex = 1;
    narrow.maxWidth = layout_.Measure("あい", narrow).width + 1;
    EXPECT_TRUE(layout_.Measure("あいう", narrow).loneLastCharacter);
}

// The CJK bold is the CJK regular, whose stems match the rounded bold's: one
// face serves both weights of a language, and only what a language needs opens.
TEST_F(RenderTextTest, EachLanguageOpensOnlyTheFacesItNeeds) {
    FontLibrary fonts(FontsFile());
    TextLayout layout(fonts);
    TextLayout::Style style;
    style.languageIndex = 1;
    layout.Measure("設定", style);
    style.bold = true;
    style.pixelSize = 64;
    layout.Measure("設定", style);
    EXPECT_EQ(fonts.openFaces(), 1) << "Japanese in both weights: one face";
    style.languageIndex = 0;
    layout.Measure("Settings", style);
    style.bold = false;
    layout.Measure("Settings", style);
    EXPECT_EQ(fonts.openFaces(), 3) << "the rounded face in its two weights beside it";
}

// Without the rounded face the game still writes its Latin and Cyrillic texts,
// in the plain face, and says why; a missing CJK face leaves that family out.
TEST_F(RenderTextTest, AMissingLatinFaceFallsBackToThePlainOneAndSaysSo) {
    ScratchDir dir;
    std::filesystem::path list = dir.Write("fonts.json", R"({"latin": {"path": "/nowhere/Rounded.ttf"},
                                                            "ja": {"path": "/nowhere/Cjk.ttc"}})");
    LogCapture log;
    FontLibrary fonts(list);
    EXPECT_NE(fonts.Font(FontFamily::Latin, false, 24), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "/nowhere/Rounded.ttf cannot be opened"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "; using /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    EXPECT_EQ(fonts.Font(FontFamily::Japanese, false, 24), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "/nowhere/Cjk.ttc cannot be opened"));
    TextLayout layout(fonts);
    TextLayout::Style style;
    style.languageIndex = 2;
    EXPECT_GT(layout.Render("Привет", style).width, 40) << "Cyrillic in the plain face";
}

TEST_F(RenderTextTest, AlignsEachLineWithinTheBlock) {
    TextLayout::Style style;
    style.pixelSize = 40;
    for (TextAlignment alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        style.alignment = alignment;
        TextLayout::Image image = layout_.Render("a much longer first line\nshort", style);
        // The first column with ink on the second line.
        int top = image.height / 2 + 4, firstInk = image.width;
        for (int y = top; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.coverage[static_cast<std::size_t>(y) * image.width + x] > 128) firstInk = std::min(firstInk, x);
        switch (alignment) {
            case TextAlignment::Left: EXPECT_LT(firstInk, image.width / 8); break;
            case TextAlignment::Center: EXPECT_NEAR(firstInk, image.width / 3, image.width / 6); break;
            case TextAlignment::Right: EXPECT_GT(firstInk, image.width / 2); break;
        }
    }
}

}  // namespace
