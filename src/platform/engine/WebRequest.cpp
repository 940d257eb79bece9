#include "platform/engine/WebRequest.h"

#include <algorithm>
#include <cctype>

std::string WebRequest::Response::Header(std::string_view name) const {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = headers.find(lower);
    return it == headers.end() ? "" : it->second;
}
