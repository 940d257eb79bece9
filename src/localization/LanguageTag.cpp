/*
 * Splits a tag at '-' or '_', drops empty pieces and lowers ASCII letters only, so "PT__br" gives
 * {"pt", "br"}.
 */
#include "localization/LanguageTag.h"

std::vector<std::string> LanguageSubtags(std::string_view tag) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}
