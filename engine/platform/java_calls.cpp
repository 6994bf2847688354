/*
 * Derives JNI signatures and log text from the type each JavaValue holds at run time. An
 * argument's C++ type thus decides which Java overload is named: a 32-bit integer asks for int, a
 * 64-bit one for long.
 */
#include "engine/platform/java_calls.hpp"

#include <charconv>
#include <type_traits>

namespace engine {

namespace {

// The last branch takes both std::string and JavaNullString, so a null argument still selects a
// String parameter.
const char* TypeCode(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> const char* {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return "Z";
        else if constexpr (std::is_same_v<T, std::int32_t>) return "I";
        else if constexpr (std::is_same_v<T, std::int64_t>) return "J";
        else if constexpr (std::is_same_v<T, float>) return "F";
        else return "Ljava/lang/String;";
      },
      value);
}

}  // namespace

// No arguments and a Void result give "()V".
std::string JavaSignature(std::span<const JavaValue> args, JavaResult result) {
  std::string signature = "(";
  for (const JavaValue& arg : args) signature += TypeCode(arg);
  signature += ')';
  switch (result) {
    case JavaResult::Void: signature += 'V'; break;
    case JavaResult::Boolean: signature += 'Z'; break;
    case JavaResult::String: signature += "Ljava/lang/String;"; break;
  }
  return signature;
}

// A null String and the text "null" read the same here.
std::string JavaValueText(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, JavaNullString>) return "null";
        else {
          char buffer[64];
          // to_chars ignores the locale and writes no NUL, so the returned end sets the length.
          // For a float it gives the shortest text that reads back exactly, such as 0.1.
          const auto end = std::to_chars(buffer, buffer + sizeof(buffer), v).ptr;
          return std::string(buffer, end);
        }
      },
      value);
}

}  // namespace engine
