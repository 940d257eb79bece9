#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/widgets/TextLabel.h"

// Lays text out and draws it into a coverage mask: shaped runs (HarfBuzz
// through SDL_ttf), a font per glyph (the language's font first, the other
// family where it has no glyph), word wrap for alphabets and wrap between
// any two characters of Chinese and Japanese, and shrinking to fit a box.
// A label that may shrink gets smaller before a word of an alphabet is cut
// between its letters, and no paragraph ends on a line of one character.
class TextLayout {
public:
    struct Style {
        int pixelSize = 24;
        bool bold = false;
        TextAlignment alignment = TextAlignment::Center;
        int maxWidth = 0;       // pixels; 0: one line per paragraph
        int maxHeight = 0;      // pixels; 0: any
        bool shrinkToFit = false;
        int minPixelSize = 0;  // the smallest size shrinking may reach; 0: the layout's own floor
        int languageIndex = 0;
    };
    struct Image {
        std::vector<std::uint8_t> coverage;  // width x height, top row first
        int width = 0, height = 0;
        int pixelSize = 0;  // after shrinking
        bool fits = true;   // within maxWidth and maxHeight
        int lines = 0;
        bool brokenWord = false;           // a word of an alphabet cut between its letters
        bool loneLastCharacter = false;    // a paragraph's last line holds a single character
    };

    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}
    Image Render(const std::string& utf8, const Style& style);
    // The same layout without drawing it: the image's coverage stays empty.
    Image Measure(const std::string& utf8, const Style& style);

private:
    struct Run {
        TTF_Font* font = nullptr;
        std::string text;
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0, ascent = 0, height = 0;
    };
    struct Laid {
        std::vector<Line> lines;
        bool brokenWord = false, loneLastCharacter = false;
    };
    // The language's font first; the other family is opened only when a
    // character needs it.
    struct Fonts {
        TTF_Font* primary = nullptr;
        FontFamily secondaryFamily = FontFamily::Latin;
        bool bold = false;
        int pixelSize = 0;
        bool secondaryTried = false;
        TTF_Font* secondary = nullptr;
    };

    Fonts FontsFor(const Style& style, int pixelSize);
    TTF_Font* Secondary(Fonts& fonts);
    Laid Layout(const std::u32string& text, Fonts& fonts, int maxWidth);
    Image Fit(const std::string& utf8, const Style& style, std::vector<Line>& lines);
    void Rasterize(const std::vector<Line>& lines, TextAlignment alignment, Image& image);

    FontLibrary& fonts_;
};
