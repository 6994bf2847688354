#pragma once
// The table text format: rows separated by "%-%", cells by "%^%". Both splits keep empty
// pieces; nothing is trimmed or unescaped, so a line break after a row separator is the start
// of the next row's key. Cell 0 of a row is its key.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

inline constexpr std::string_view kRowSeparator = "%-%";
inline constexpr std::string_view kCellSeparator = "%^%";

// Left-to-right split on `separator`, empty pieces kept ("" is one empty piece).
std::vector<std::string_view> SplitKeepEmpty(std::string_view text, std::string_view separator);

// Whether `key` followed by ":" begins with `prefix` (the match of a prefix lookup).
bool KeyMatchesPrefix(std::string_view key, std::string_view prefix);

// A lookup key as text: text as it stands, integers in decimal.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_integral_v<K>)
    return std::to_string(key);
  else
    return std::string(std::string_view(key));
}

// "a", "b", "c" -> "a:b:c": the key of a row whose key has several parts.
template <class First, class... Rest>
std::string JoinKeys(const First& first, const Rest&... rest) {
  std::string joined = KeyText(first);
  ((joined += ':', joined += KeyText(rest)), ...);
  return joined;
}

// "a", "b" -> "a:b:"; no keys -> "" (every row matches).
template <class... Keys>
std::string KeyPrefix(const Keys&... keys) {
  std::string prefix;
  ((prefix += KeyText(keys), prefix += ':'), ...);
  return prefix;
}
