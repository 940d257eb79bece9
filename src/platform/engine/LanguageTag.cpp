/*
 * Splits a language tag into lower-case subtags and picks a language index from the first one,
 * looking at later subtags for Chinese alone.
 */
#include "platform/engine/LanguageTag.h"

#include <functional>
#include <map>

std::vector<std::string> LanguageSubtags(std::string_view tag) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            // Empty pieces are dropped, so "_en--US" gives {"en", "us"}.
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

int LanguageIndexOfTag(std::string_view tag) {
    auto subtags = LanguageSubtags(tag);
    // Also covers a tag made of separators alone, and keeps subtags[0] valid.
    if (subtags.empty()) return 0;
    const std::string& language = subtags[0];
    if (language == "zh") {
        // Scripts get a full pass before regions, so "zh-HK-Hans" gives 3 although hk comes first.
        for (std::size_t i = 1; i < subtags.size(); ++i) {
            if (subtags[i] == "hant") return 4;
            if (subtags[i] == "hans") return 3;
        }
        for (std::size_t i = 1; i < subtags.size(); ++i)
            if (subtags[i] == "tw" || subtags[i] == "hk" || subtags[i] == "mo") return 4;
        return 3;
    }
    static const std::map<std::string, int, std::less<>> kIndex = {{"ja", 1}, {"ru", 2}, {"fr", 5},
                                                                   {"de", 6}, {"es", 7}, {"ko", 8}};
    auto found = kIndex.find(language);
    return found == kIndex.end() ? 0 : found->second;
}
