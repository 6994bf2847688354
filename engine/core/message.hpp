#pragma once
// Messages by name: how animation events and native callbacks reach components.
#include <functional>
#include <string>
#include <variant>

namespace engine {

// The optional argument of a message: nothing, an integer, a float or a text.
using MessageArg = std::variant<std::monostate, int, float, std::string>;
using MessageHandler = std::function<void(const MessageArg&)>;

inline int MessageInt(const MessageArg& a, int fallback = 0) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  return fallback;
}
inline float MessageFloat(const MessageArg& a, float fallback = 0) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  return fallback;
}
inline std::string MessageString(const MessageArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

}  // namespace engine
