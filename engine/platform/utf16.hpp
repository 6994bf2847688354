#pragma once
// Texts between the game's UTF-8 and UTF-16, the form Java strings take: characters outside the
// basic plane (emoji) become surrogate pairs and come back whole. Ill-formed input never
// fails: each maximal ill-formed part of UTF-8, and each unpaired surrogate, becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace engine
