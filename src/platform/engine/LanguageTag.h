#pragma once

#include <string>
#include <string_view>
#include <vector>

// The subtags of a device language tag, lower case: "zh-Hant_TW" gives
// {"zh", "hant", "tw"}; an empty tag gives an empty list.
std::vector<std::string> LanguageSubtags(std::string_view tag);

// The index of the game's nine languages for a device language tag: 0
// English, 1 Japanese, 2 Russian, 3 Chinese simplified, 4 Chinese
// traditional, 5 French, 6 German, 7 Spanish, 8 Korean; any other language is
// English. For Chinese the script decides ("Hant", "Hans", any case); without
// one the region does (TW, HK, MO: traditional); without both, simplified.
int LanguageIndexOfTag(std::string_view tag);
