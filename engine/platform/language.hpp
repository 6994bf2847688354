#pragma once
// The device's language as a tag such as "zh-CN" or "en". On the desktop it comes from the
// locale settings; tests and the host set it directly on the world's services.
#include <string>
#include <string_view>

#include "engine/platform/environment.hpp"

namespace engine {

// "zh_CN.UTF-8" -> "zh-CN", "en_US@euro" -> "en-US", "de" -> "de"; "C", "POSIX" or "" -> "en".
std::string LanguageFromLocale(std::string_view locale);

// The first set of LC_ALL, LC_MESSAGES, LANG (the order the C library honours), as a tag.
std::string LanguageFromEnvironment(const EnvironmentLookup& lookup);
std::string LanguageFromEnvironment();  // the process environment

}  // namespace engine
