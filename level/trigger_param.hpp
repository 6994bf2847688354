#pragma once
// The road trigger parameters as levels store them: a whole number ("10002") or two joined by
// "_" ("30_9001", "1_2"). Anything else (signs apart) reads as nothing.
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

inline std::optional<int> ParseTriggerInt(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

inline std::optional<std::pair<int, int>> ParseTriggerPair(std::string_view text) {
  const std::size_t cut = text.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const std::optional<int> a = ParseTriggerInt(text.substr(0, cut));
  const std::optional<int> b = ParseTriggerInt(text.substr(cut + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}
