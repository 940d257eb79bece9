/*
 * Finds response headers in any case by lowering the asked name to match the stored ones.
 */
#include "platform/engine/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string_view name) {
    std::string lower(name);
    // Taking unsigned char matters: tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}
}  // namespace

std::string WebRequest::Response::Header(std::string_view name) const {
    auto it = headers.find(Lower(name));
    return it == headers.end() ? "" : it->second;
}

bool WebRequest::Response::HasHeader(std::string_view name) const { return headers.contains(Lower(name)); }
