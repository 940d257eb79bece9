#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace {
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kNotoBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kMinPixels = 4, kMaxPixels = 512;
}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& fontsFile) {
    TTF_Init();
    // Debian's fonts, in the face order of the CJK collection, unless the file says otherwise.
    sources_[FontFamily::Latin] = {kDejaVu, kDejaVuBold, 0};
    sources_[FontFamily::Japanese] = {kNoto, kNotoBold, 0};
    sources_[FontFamily::Korean] = {kNoto, kNotoBold, 1};
    sources_[FontFamily::SimplifiedChinese] = {kNoto, kNotoBold, 2};
    sources_[FontFamily::TraditionalChinese] = {kNoto, kNotoBold, 3};

    std::ifstream stream(fontsFile);
    if (!stream) {
        Log::Warning("No font list at " + fontsFile.string() + "; using the system's fonts");
        return;
    }
    try {
        nlohmann::json document = nlohmann::json::parse(stream);
        const std::pair<const char*, FontFamily> keys[] = {{"latin", FontFamily::Latin},
                                                           {"ja", FontFamily::Japanese},
                                                           {"ko", FontFamily::Korean},
                                                           {"zh-Hans", FontFamily::SimplifiedChinese},
                                                           {"zh-Hant", FontFamily::TraditionalChinese}};
        for (auto& [key, family] : keys) {
            if (!document.contains(key)) continue;
            const nlohmann::json& entry = document.at(key);
            Source& source = sources_[family];
            source.regular = entry.value("path", source.regular);
            source.bold = entry.value("bold", source.regular);
            source.face = entry.value("face", 0L);
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Font list " + fontsFile.string() + ": " + error.what());
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, face] : faces_)
        if (face.font) TTF_CloseFont(face.font);
    TTF_Quit();
}

TTF_Font* FontLibrary::Font(FontFamily family, bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto [it, added] = faces_.try_emplace({family, bold});
    Face& face = it->second;
    if (added) {
        const Source& source = sources_[family];
        const std::string& path = bold && !source.bold.empty() ? source.bold : source.regular;
        face.font = TTF_OpenFontIndex(path.c_str(), pixelSize, source.face);
        if (!face.font) {
            Log::Error("Font " + path + " cannot be opened: " + TTF_GetError());
            return nullptr;
        }
        face.pixelSize = pixelSize;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(face.font, TTF_DIRECTION_LTR);
    }
    if (!face.font) return nullptr;
    // A new size empties the face's glyph cache: only when it differs.
    if (face.pixelSize != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0) face.pixelSize = pixelSize;
    return face.font;
}

int FontLibrary::openFaces() const {
    int open = 0;
    for (const auto& [key, face] : faces_) open += face.font ? 1 : 0;
    return open;
}

FontFamily FontLibrary::CjkFamilyFor(int languageIndex) {
    switch (languageIndex) {
        case 3: return FontFamily::SimplifiedChinese;
        case 4: return FontFamily::TraditionalChinese;
        case 8: return FontFamily::Korean;
        default: return FontFamily::Japanese;
    }
}

bool FontLibrary::IsCjkLanguage(int languageIndex) {
    return languageIndex == 1 || languageIndex == 3 || languageIndex == 4 || languageIndex == 8;
}
