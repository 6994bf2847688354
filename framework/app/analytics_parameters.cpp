/*
 * Renders analytics values and parameter lists as text, dispatching on the type each variant
 * holds.
 */
#include "framework/app/analytics_parameters.hpp"

#include <charconv>
#include <type_traits>

namespace {

template <class T>
std::string NumberText(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminator, so the returned pointer marks the end of the text.
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Flags need their own branch, since to_chars does not accept bool.
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
        else return NumberText(v);
      },
      value);
}

std::string AnalyticsParameterText(const AnalyticsParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) {
    text += key;
    text += ',';
    text += AnalyticsValueText(value);
    text += ',';
  }
  // Removes one comma only: an absent value under key a builds "a,," and leaves "a,".
  if (!text.empty()) text.pop_back();
  return text;
}
