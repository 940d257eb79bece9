/*
 * Wraps a string into lines and paints them into a one-byte-per-pixel coverage image. Measure and
 * Render both go through Fit, which runs Layout at one font size after another until the text fits
 * or the smallest size is reached; Render then hands the final lines to Rasterize. Layout splits
 * the text into tokens, fills lines greedily, evens out a lonely last line and cuts lines into
 * runs of one font. The script name is state held by the font, so it is set again before a run is
 * measured or painted.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Utf8.h"

namespace {
// Lower limit for shrinking when the style gives no positive minPixelSize.
constexpr int kSmallestPixels = 8;


bool In(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || c == 0x202F; }
// A no-break space (French puts one before "?" and "!") holds its neighbours together.
bool IsBreakingSpace(char32_t c) { return IsSpace(c) && c != 0xA0 && c != 0x202F; }

bool IsHan(char32_t c) {
    return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x2FFFF);
}
bool IsKana(char32_t c) { return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF); }

// Chinese and Japanese may wrap between any two characters.
bool WrapsAnywhere(char32_t c) {
    // Hangul syllables are absent here, so Korean text joins into words and wraps at spaces as
    // Latin does.
    return IsHan(c) || IsKana(c) || In(c, 0x3000, 0x303F) || In(c, 0xFF00, 0xFFEF);
}

// Marks that never start a line, and brackets that never end one.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．,.!?！？)）」』】〕〉》・ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜：；:;%％'\"”’";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"(（「『【〔〈《“‘";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The first character of a known script decides for the whole range; digits and punctuation are
// passed over. "12 Да" gives Cyrl, and kanji followed by kana gives Hani. A range with no such
// character falls back to Latn.
const char* ScriptOf(const std::u32string& text, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        char32_t c = text[i];
        if (In(c, 0x0400, 0x052F)) return "Cyrl";
        if (In(c, 0x0370, 0x03FF)) return "Grek";
        if (In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F)) return "Hang";
        if (In(c, 0x3040, 0x309F)) return "Hira";
        if (In(c, 0x30A0, 0x30FF)) return "Kana";
        if (IsHan(c)) return "Hani";
        if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xC0, 0x24F)) return "Latn";
    }
    return "Latn";
}

std::string Slice(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end; ++i) Utf8::Encode(text[i], out);
    return out;
}

// Returns 0 for a missing font, an empty range or a failed measurement, so callers can add widths
// without checking. The script goes in first because it affects shaping and so the width.
int MeasureRun(TTF_Font* font, const std::u32string& text, std::size_t begin, std::size_t end) {
    if (!font || begin >= end) return 0;
    TTF_SetFontScriptName(font, ScriptOf(text, begin, end));
    int width = 0, height = 0;
    std::string utf8 = Slice(text, begin, end);
    return TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0 ? width : 0;
}

// A half-open range of character indexes into the decoded text, not of UTF-8 bytes.
struct Token {
    std::size_t begin, end;
    enum Kind { Word, Space, Newline } kind;
};

// Splits the text into the smallest pieces that wrapping may separate. A no-break space does not
// count as a Space here, so "Oui", a no-break space and "?" become one Word. A carriage return
// yields no token but leaves a gap in the indexes, which also ends the word before it.
std::vector<Token> Tokenize(const std::u32string& text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == '\n') {
            tokens.push_back({i, i + 1, Token::Newline});
            continue;
        }
        if (c == '\r') continue;
        Token* last = tokens.empty() ? nullptr : &tokens.back();
        // Adjacency implies i is at least 1, which is what makes text[i - 1] valid in the join
        // test below.
        bool adjacent = last && last->end == i;
        if (IsBreakingSpace(c)) {
            if (adjacent && last->kind == Token::Space) last->end = i + 1;
            else tokens.push_back({i, i + 1, Token::Space});
            continue;
        }
        // Latin letters join into one word, while Chinese and Japanese characters stand alone
        // unless a mark binds them: "日本。" becomes "日" and "本。", and an opening bracket takes the
        // character after it. After a space a new word starts even if it begins with a closing
        // mark.
        bool join = adjacent && last->kind == Token::Word &&
                    ((!WrapsAnywhere(c) && !WrapsAnywhere(text[i - 1])) || NoBreakBefore(c) || NoBreakAfter(text[i - 1]));
        if (join) last->end = i + 1;
        else tokens.push_back({i, i + 1, Token::Word});
    }
    return tokens;
}
// One line of wrapped text: its characters, where its last word starts and how many words it holds.
struct Range {
    // The end is exclusive, and spaces after the last word lie outside it. lastWord lets
    // AvoidLoneLast move that word without splitting the text again.
    std::size_t begin = 0, end = 0, lastWord = 0;
    int words = 0;
};

// The characters a reader counts on a line: punctuation that clings to its
// neighbour does not make a line less lonely.
int Characters(const std::u32string& text, const Range& range) {
    int count = 0;
    for (std::size_t i = range.begin; i < range.end; ++i)
        if (!IsSpace(text[i]) && !NoBreakBefore(text[i]) && !NoBreakAfter(text[i])) ++count;
    return count;
}

// A paragraph's last line of one word or one character takes the last word of
// the line above it, where that still fits and leaves that line more than one
// character; false when a lone character stays.
template <class Fits>
bool AvoidLoneLast(Range& above, Range& last, const std::u32string& text, Fits&& fits) {
    // With "one two three" above "go", the lines become "one two" and "three go". An empty last
    // line has neither one word nor one character and is left as it is.
    bool lone = Characters(text, last) == 1;
    if (!lone && last.words != 1) return true;
    if (!lone && above.words < 3) return true;  // two words on two lines are no widow
    if (above.words < 2) return !lone;
    std::size_t cut = above.lastWord;
    while (cut > above.begin && IsSpace(text[cut - 1])) --cut;
    // Both conditions are checked before either range changes, so a refusal leaves the lines as
    // they were. It reports failure for a lone character, while a lone longer word is accepted.
    if (!fits(above.lastWord, last.end) || Characters(text, {above.begin, cut, 0, 0}) < 2) return !lone;
    // lastWord of the lower line stays right, because the moved word goes in front of it.
    last.begin = above.lastWord;
    last.words += 1;
    above.end = cut;
    above.words -= 1;
    return true;
}
}  // namespace

// The language decides which family comes first; the other one is loaded by Secondary when a
// character needs it. If neither can be loaded, primary stays null and the caller has to stop.
TextLayout::Fonts TextLayout::FontsFor(const Style& style, int pixelSize) {
    FontFamily cjk = FontLibrary::CjkFamilyFor(style.languageIndex);
    bool cjkFirst = FontLibrary::IsCjkLanguage(style.languageIndex);
    Fonts fonts;
    fonts.bold = style.bold;
    fonts.pixelSize = pixelSize;
    fonts.secondaryFamily = cjkFirst ? FontFamily::Latin : cjk;
    fonts.primary = fonts_.Font(cjkFirst ? cjk : FontFamily::Latin, style.bold, pixelSize);
    if (!fonts.primary) {
        fonts.primary = Secondary(fonts);
        // secondaryTried is already set, so later calls to Secondary return null instead of the
        // font that is now primary.
        fonts.secondary = nullptr;
    }
    return fonts;
}

// Loads the second font on first need. The flag remembers a failed attempt too, so a missing font
// is not requested again for each character.
TTF_Font* TextLayout::Secondary(Fonts& fonts) {
    if (!fonts.secondaryTried) {
        fonts.secondaryTried = true;
        fonts.secondary = fonts_.Font(fonts.secondaryFamily, fonts.bold, fonts.pixelSize);
    }
    return fonts.secondary;
}

// Needs a non-null primary font. A maxWidth of 0 or less turns wrapping off, leaving newlines as
// the only line breaks.
TextLayout::Laid TextLayout::Layout(const std::u32string& text, Fonts& fonts, int maxWidth) {
    // The font of each character: the first that has its glyph.
    std::vector<TTF_Font*> fontOf(text.size(), fonts.primary);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsSpace(c) || c < 0x20) {
            // Spaces and control characters follow the font before them, so they do not split a
            // run. A character that neither font has stays with the primary.
            fontOf[i] = i > 0 ? fontOf[i - 1] : fonts.primary;
        } else if (!TTF_GlyphIsProvided32(fonts.primary, c)) {
            TTF_Font* other = Secondary(fonts);
            if (other && TTF_GlyphIsProvided32(other, c)) fontOf[i] = other;
        }
    }
    // Measures run by run, with the same splitting by font as the final lines below, so the width
    // tested here matches the width a line ends up with.
    auto width = [&](std::size_t begin, std::size_t end) {
        int total = 0;
        for (std::size_t run = begin; run < end;) {
            std::size_t next = run;
            while (next < end && fontOf[next] == fontOf[run]) ++next;
            total += MeasureRun(fontOf[run], text, run, next);
            run = next;
        }
        return total;
    };

    // Greedy wrapping into ranges of characters, measuring each candidate
    // line whole so that shaping across words counts.
    Laid laid;
    std::vector<Range> ranges;
    Range building;
    std::size_t paragraphStart = 0;  // the first range of the current paragraph
    // A line without words is kept as an empty range, which preserves blank lines. The reset sets
    // begin to 0, so a new start must be set before the next width is measured.
    auto finish = [&]() {
        if (building.words == 0) building.end = building.begin;
        ranges.push_back(building);
        building = Range{};
    };
    auto fits = [&](std::size_t end) { return maxWidth <= 0 || width(building.begin, end) <= maxWidth; };
    auto rangeFits = [&](std::size_t begin, std::size_t end) { return maxWidth <= 0 || width(begin, end) <= maxWidth; };
    auto endParagraph = [&]() {
        // Counting from paragraphStart keeps a short last line from taking a word across a
        // newline.
        if (ranges.size() - paragraphStart >= 2 &&
            !AvoidLoneLast(ranges[ranges.size() - 2], ranges.back(), text, rangeFits))
            laid.loneLastCharacter = true;
        paragraphStart = ranges.size();
    };
    auto add = [&](std::size_t begin, std::size_t end) {
        if (building.words == 0) building.begin = begin;
        building.lastWord = begin;
        building.end = end;
        ++building.words;
    };
    for (const Token& token : Tokenize(text)) {
        // Spaces between two words still count, since the range runs from the first word to the
        // last. Spaces at either end of a line fall outside it.
        if (token.kind == Token::Space) continue;
        if (token.kind == Token::Newline) {
            finish();
            endParagraph();
            building.begin = token.end;
            continue;
        }
        if (building.words == 0) building.begin = token.begin;
        if (building.words > 0 && !fits(token.end)) {
            finish();
            building.begin = token.begin;
        }
        // Tested again because the word may now stand at the start of a new line. If it fails
        // here, the line is empty and the word alone is too wide.
        if (fits(token.end)) {
            add(token.begin, token.end);
            continue;
        }
        // A word longer than the line: break it between characters.
        for (std::size_t i = token.begin; i < token.end; ++i) {
            // The first character on a line is accepted even if it is wider than maxWidth;
            // otherwise the loop would emit empty lines. A cut beside a Chinese or Japanese
            // character is an ordinary wrap and does not count as a broken word.
            if (building.words > 0 && !fits(i + 1)) {
                if (i > token.begin && !WrapsAnywhere(text[i - 1]) && !WrapsAnywhere(text[i])) laid.brokenWord = true;
                finish();
                building.begin = i;
            }
            // Single characters count as words here, so AvoidLoneLast can move one. With room for
            // four, "abcdefghi" first wraps to "abcd", "efgh", "i" and ends as "abcd", "efg",
            // "hi".
            add(i, i + 1);
        }
    }
    // Empty text still gives one line, and "a\n" gives two, the second one blank.
    if (building.words > 0 || ranges.empty() || (!text.empty() && text.back() == '\n')) finish();
    endParagraph();

    std::vector<Line>& lines = laid.lines;
    for (auto [begin, end, lastWord, words] : ranges) {
        (void)lastWord, (void)words;
        Line& line = lines.emplace_back();
        int descent = 0;
        auto measureFont = [&](TTF_Font* font) {
            if (!font) return;
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            descent = std::max(descent, -TTF_FontDescent(font));
            line.height = std::max(line.height, TTF_FontLineSkip(font));
        };
        // Measuring the primary font first gives blank lines a height.
        measureFont(fonts.primary);
        for (std::size_t run = begin; run < end;) {
            std::size_t next = run;
            while (next < end && fontOf[next] == fontOf[run]) ++next;
            Run piece{fontOf[run], Slice(text, run, next), MeasureRun(fontOf[run], text, run, next)};
            measureFont(piece.font);
            line.width += piece.width;
            line.runs.push_back(std::move(piece));
            run = next;
        }
        // Mixed fonts can need more than the larger line skip. Ascent 20 with descent 4 and ascent
        // 18 with descent 8 need 28 rows, even if the skips are 24 and 26.
        line.height = std::max(line.height, line.ascent + descent);
    }
    return laid;
}

// Expects image.width and image.height to be set by Fit from these same lines. Coverage is stored
// row by row, top row first.
void TextLayout::Rasterize(const std::vector<Line>& lines, TextAlignment alignment, Image& image) {
    image.coverage.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    int top = 0;
    for (const Line& line : lines) {
        int x = alignment == TextAlignment::Left     ? 0
                : alignment == TextAlignment::Right ? image.width - line.width
                                                    : (image.width - line.width) / 2;
        for (const Run& run : line.runs) {
            // Runs of blanks are not rendered, but x still advances by their width further down.
            bool ink = std::any_of(run.text.begin(), run.text.end(), [](char c) { return c != ' ' && c != '\t'; });
            SDL_Surface* surface = nullptr;
            if (ink && run.font) {
                std::u32string codes = Utf8::DecodeForDisplay(run.text);
                TTF_SetFontScriptName(run.font, ScriptOf(codes, 0, codes.size()));
                surface = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            }
            if (surface) {
                // Puts all fonts of a line on one baseline: a font with ascent 18 on a line with
                // ascent 20 starts two rows lower.
                int y0 = top + line.ascent - TTF_FontAscent(run.font);
                SDL_LockSurface(surface);
                for (int y = 0; y < surface->h; ++y) {
                    int ty = y0 + y;
                    // Glyphs may reach past their measured width or height, so pixels outside the
                    // image are dropped.
                    if (ty < 0 || ty >= image.height) continue;
                    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
                    for (int sx = 0; sx < surface->w; ++sx) {
                        int tx = x + sx;
                        if (tx < 0 || tx >= image.width) continue;
                        // Blended SDL_ttf surfaces are 32-bit ARGB, so the top byte is the alpha.
                        auto alpha = static_cast<std::uint8_t>(row[sx] >> 24);
                        std::uint8_t& cell = image.coverage[static_cast<std::size_t>(ty) * image.width + tx];
                        // Taking the maximum keeps a run's transparent pixels from erasing a
                        // neighbour's ink where they overlap.
                        cell = std::max(cell, alpha);
                    }
                }
                SDL_UnlockSurface(surface);
                SDL_FreeSurface(surface);
            }
            x += run.width;
        }
        top += line.height;
    }
}

// Leaves the layout of the last size tried in lines, in step with the returned width and height.
// The coverage is not filled here.
TextLayout::Image TextLayout::Fit(const std::string& utf8, const Style& style, std::vector<Line>& lines) {
    Image image;
    std::u32string text = Utf8::DecodeForDisplay(utf8);
    int size = std::max(style.pixelSize, 1);
    // A minimum above the wanted size is lowered to it, so text is never enlarged.
    int floor = std::min(size, style.minPixelSize > 0 ? style.minPixelSize : kSmallestPixels);
    while (true) {
        Fonts fonts = FontsFor(style, size);
        if (!fonts.primary) return image;
        Laid laid = Layout(text, fonts, style.maxWidth);
        lines = std::move(laid.lines);
        image.width = image.height = 0;
        for (const Line& line : lines) {
            image.width = std::max(image.width, line.width);
            image.height += line.height;
        }
        image.fits = (style.maxWidth <= 0 || image.width <= style.maxWidth) &&
                     (style.maxHeight <= 0 || image.height <= style.maxHeight);
        image.brokenWord = laid.brokenWord;
        image.loneLastCharacter = laid.loneLastCharacter;
        // Smaller type reads better than a word cut between its letters.
        if (!style.shrinkToFit || (image.fits && !image.brokenWord) || size <= floor) break;
        // Drops about a tenth at a time without passing the floor: from 40 with a floor of 30 the
        // sizes are 40, 36, 32 and 30. The text is wrapped anew at each size.
        size = std::max(floor, std::min(size - 1, size * 9 / 10));
    }
    image.pixelSize = size;
    image.lines = static_cast<int>(lines.size());
    // Blank text has no width, and the minimum of 1 keeps the image from having an empty side.
    image.width = std::max(image.width, 1);
    image.height = std::max(image.height, 1);
    return image;
}

TextLayout::Image TextLayout::Measure(const std::string& utf8, const Style& style) {
    std::vector<Line> lines;
    return Fit(utf8, style, lines);
}

TextLayout::Image TextLayout::Render(const std::string& utf8, const Style& style) {
    std::vector<Line> lines;
    Image image = Fit(utf8, style, lines);
    // Without a font on the first pass there are no lines, and the image comes back without
    // coverage.
    if (!lines.empty()) Rasterize(lines, style.alignment, image);
    return image;
}
