#pragma once
// The ad configuration the native side answers for a placement: a JSON object read into
// property name -> the value's text (a text unchanged, a number in decimal, a flag as True or
// False, null as nothing, a nested object or array as its JSON text).
#include <map>
#include <string>
#include <string_view>

// Empty for the empty text and for anything that is not one JSON object with distinct names.
std::map<std::string, std::string> ParseAdConfig(std::string_view text);
