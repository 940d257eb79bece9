#pragma once

#include <string>
#include <string_view>
#include <vector>

// The subtags of a device language tag, lower case: "zh-Hant_TW" gives
// {"zh", "hant", "tw"}; an empty tag gives an empty list.
std::vector<std::string> LanguageSubtags(std::string_view tag);
