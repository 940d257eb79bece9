#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

// Which family of the font set a piece of text uses.
enum class FontFamily { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

// The game's fonts, as assets/fonts.json names them:
//   {"latin": {"path", "bold"}, "ja": {"path", "bold", "face"}, "ko": ...,
//    "zh-Hans": ..., "zh-Hant": ...}
// Each face opens once, when first asked for, and takes the pixel size of
// each use: a face of the CJK collection is a few megabytes.
class FontLibrary {
public:
    explicit FontLibrary(const std::filesystem::path& fontsFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The family's face set to this size, until the next call for the same
    // face; null when the family's file cannot be opened (logged once).
    TTF_Font* Font(FontFamily family, bool bold, int pixelSize);
    // How many faces are open.
    int openFaces() const;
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
    // Opens the family's face; a missing Latin face falls back to the system's plain one (logged).
    TTF_Font* Open(FontFamily family, bool bold, int pixelSize);
    static std::vector<std::string> ReadList(const std::filesystem::path& fontsFile,
                                             std::map<FontFamily, Source>& sources);

    struct Face {
        TTF_Font* font = nullptr;  // null: the file cannot be opened
        int pixelSize = 0;
    };

    std::map<FontFamily, Source> sources_;
    std::map<std::pair<FontFamily, bool>, Face> faces_;
};
