#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// Which family of the font set a piece of text uses.
enum class FontFamily { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

// The game's fonts, as assets/fonts.json names them:
//   {"latin": {"path", "bold"}, "ja": {"path", "bold", "face"}, "ko": ...,
//    "zh-Hans": ..., "zh-Hant": ...}
// Fonts open at each pixel size when first asked for.
class FontLibrary {
public:
    explicit FontLibrary(const std::filesystem::path& fontsFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the family's file cannot be opened (logged once).
    TTF_Font* Font(FontFamily family, bool bold, int pixelSize);
    // The CJK family for a language index (0 en, 1 ja, 2 ru, 3 zh-Hans,
    // 4 zh-Hant, 5 fr, 6 de, 7 es, 8 ko); Japanese for the others.
    static FontFamily CjkFamilyFor(int languageIndex);
    // Whether the language's own texts are CJK, so the CJK font leads.
    static bool IsCjkLanguage(int languageIndex);
    // The errors of a font list, each naming the file and the field.
    static std::vector<std::string> CheckContent(const std::filesystem::path& fontsFile);

private:
    struct Source {
        std::string regular, bold;
        long face = 0;
    };

    // Fills sources from the file; returns its errors (fields in error keep their value).
    static std::vector<std::string> ReadList(const std::filesystem::path& fontsFile,
                                             std::map<FontFamily, Source>& sources);

    std::map<FontFamily, Source> sources_;
    std::map<std::tuple<FontFamily, bool, int>, TTF_Font*> open_;
    std::map<std::pair<FontFamily, bool>, bool> failed_;
};
