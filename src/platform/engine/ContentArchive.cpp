/*
 * Checks an archive entry name, first its characters, then each part between slashes.
 */
#include "platform/engine/ContentArchive.h"

#include <string_view>

bool ContentArchive::IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.size() > 512) return false;
    // Unsigned, so that UTF-8 bytes above 0x7f do not count as negative and fail the first test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    std::string_view rest(name);
    while (true) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // A slash at the end leaves an empty last part, so "maps/" is refused like "maps//a".
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}
