#pragma once
// The device language as the game names it: a lower-case English name ("chinese",
// "english", "japanese", ...), which the table loader and the settings compare against.
#include <string>
#include <string_view>

// From a language tag such as "zh-CN", "en_US" or "ja". Simplified Chinese (and Chinese
// without a script or region) is "chinese", traditional Chinese "chinesetraditional"; a
// language without a name here is "unknown".
std::string SystemLanguageName(std::string_view tag);

// The name of the active world's language (services().language); "unknown" without a world.
std::string SystemLanguageName();
