/*
 * Turns a font family, weight and pixel size into an open SDL_ttf font. The constructor fills a
 * table of sources with system paths and lets a JSON list override them. Font looks the family up
 * there, opens its file through Open on the first request and keeps the result, failures included,
 * in a cache keyed by family and weight. CheckContent runs the same list reader over an empty
 * table, so a list can be tested without opening a font. Cached handles belong to the library and
 * are closed with it.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/engine/BoundedFile.h"
#include "platform/engine/Log.h"

namespace {
constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// Where the rounded face is missing, the plain face every Debian desktop has.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kMinPixels = 4, kMaxPixels = 512;
constexpr std::size_t kMaxListBytes = 1u << 16;  // a list of five families
}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& fontsFile) {
    TTF_Init();
    // Debian's fonts, in the face order of the CJK collection, unless the file says otherwise.
    // The rounded face is light: its bold stands beside the CJK regular, whose
    // stems are as thick (the CJK bold's are half as thick again).
    sources_[FontFamily::Latin] = {kComfortaa, kComfortaaBold, 0};
    sources_[FontFamily::Japanese] = {kNoto, kNoto, 0};
    sources_[FontFamily::Korean] = {kNoto, kNoto, 1};
    sources_[FontFamily::SimplifiedChinese] = {kNoto, kNoto, 2};
    sources_[FontFamily::TraditionalChinese] = {kNoto, kNoto, 3};

    // With an error code, exists returns false on a failed lookup instead of throwing, so that
    // case also keeps the sources set above.
    std::error_code ignored;
    if (!std::filesystem::exists(fontsFile, ignored)) {
        Log::Warning("No font list at " + fontsFile.string() + "; using the system's fonts");
        return;
    }
    for (const std::string& error : ReadList(fontsFile, sources_)) Log::Error(error);
}

namespace {
// Reads one optional string or integer field of a family entry.
template <class T>
void ReadField(const nlohmann::json& entry, const char* key, T& out, const std::string& where,
               std::vector<std::string>& errors) {
    auto value = entry.find(key);
    if (value == entry.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (value->is_string()) return (void)(out = value->get<std::string>());
        errors.push_back(where + "." + key + ": expected a path");
    } else {
        // The value is tested as 64 bits before it narrows to long. A number written as 2.0 is a
        // float and is refused.
        if (value->is_number_integer() && value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() < 64)
            return (void)(out = value->get<long>());
        errors.push_back(where + "." + key + ": expected a face number from 0 to 63");
    }
}
}  // namespace

// Edits the map in place, so families the list leaves out keep what the caller put there. An
// unreadable, oversized or non-object file returns one error before the map is touched; a bad
// entry adds its error and the loop moves on.
std::vector<std::string> FontLibrary::ReadList(const std::filesystem::path& fontsFile,
                                               std::map<FontFamily, Source>& sources) {
    std::vector<std::string> errors;
    const std::string file = fontsFile.string();
    const BoundedFile::Read read = BoundedFile::ReadAtMost(fontsFile, kMaxListBytes);
    if (!read.ok) return {file + ": " + read.error};
    if (read.truncated) return {file + ": larger than " + std::to_string(kMaxListBytes) + " bytes"};
    // With exceptions off, a syntax error yields a discarded value, which is no object, so the
    // next check covers it too.
    nlohmann::json document = nlohmann::json::parse(read.text, nullptr, false);
    if (!document.is_object()) return {file + ": expected a JSON object of font families"};
    const std::pair<const char*, FontFamily> keys[] = {{"latin", FontFamily::Latin},
                                                       {"ja", FontFamily::Japanese},
                                                       {"ko", FontFamily::Korean},
                                                       {"zh-Hans", FontFamily::SimplifiedChinese},
                                                       {"zh-Hant", FontFamily::TraditionalChinese}};
    for (auto& [key, family] : keys) {
        auto entry = document.find(key);
        if (entry == document.end()) continue;
        const std::string where = file + ": " + key;
        if (!entry->is_object()) {
            errors.push_back(where + ": expected an object");
            continue;
        }
        Source& source = sources[family];
        ReadField(*entry, "path", source.regular, where, errors);
        // Bold follows the new regular path unless the entry names its own, so a list that sets
        // just "path" does not mix with the built-in bold file.
        source.bold = source.regular;
        ReadField(*entry, "bold", source.bold, where, errors);
        // The face restarts at 0 for each listed family: a "ko" entry without "face" gets 0, not
        // the built-in 1.
        source.face = 0;
        ReadField(*entry, "face", source.face, where, errors);
    }
    return errors;
}

std::vector<std::string> FontLibrary::CheckContent(const std::filesystem::path& fontsFile) {
    std::map<FontFamily, Source> sources;
    return ReadList(fontsFile, sources);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts the library down. Entries whose open failed hold
    // null and are skipped.
    for (auto& [key, face] : faces_)
        if (face.font) TTF_CloseFont(face.font);
    TTF_Quit();
}

TTF_Font* FontLibrary::Font(FontFamily family, bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // A family whose bold is its regular file opens that face once.
    const Source& source = sources_[family];
    // The weight is settled before the lookup because it is part of the cache key. With the
    // default Korean source, bold and regular requests both use the key {Korean, false} and share
    // one handle.
    bold = bold && !source.bold.empty() && source.bold != source.regular;
    // The entry is created even if opening then fails, so later calls find the null font and
    // return without trying the file again.
    auto [it, added] = faces_.try_emplace({family, bold});
    Face& face = it->second;
    if (added) {
        face.font = Open(family, bold, pixelSize);
        if (!face.font) return nullptr;
        face.pixelSize = pixelSize;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(face.font, TTF_DIRECTION_LTR);
    }
    if (!face.font) return nullptr;
    // A new size empties the face's glyph cache: only when it differs.
    if (face.pixelSize != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0) face.pixelSize = pixelSize;
    return face.font;
}

TTF_Font* FontLibrary::Open(FontFamily family, bool bold, int pixelSize) {
    const Source& source = sources_[family];
    const std::string& path = bold && !source.bold.empty() ? source.bold : source.regular;
    if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, source.face)) return font;
    std::string error = "Font " + path + " cannot be opened: " + TTF_GetError();
    // The fallback serves Latin alone, since DejaVu has no CJK ideographs; for other families the
    // caller gets null.
    if (family != FontFamily::Latin) {
        Log::Error(error);
        return nullptr;
    }
    const char* fallback = bold ? kDejaVuBold : kDejaVu;
    Log::Error(error + "; using " + fallback);
    TTF_Font* font = TTF_OpenFontIndex(fallback, pixelSize, 0);
    if (!font) Log::Error(std::string("Font ") + fallback + " cannot be opened either: " + TTF_GetError());
    return font;
}

int FontLibrary::openFaces() const {
    int open = 0;
    // Remembered failures do not count. Two families that read the same collection file count as
    // two faces.
    for (const auto& [key, face] : faces_) open += face.font ? 1 : 0;
    return open;
}

// Index 1 reaches Japanese through the default case, as do languages that are not CJK themselves;
// IsCjkLanguage tells these apart, so a new CJK language needs a change in both.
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
