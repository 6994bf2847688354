#pragma once
// Reading environment settings through a function, so code that reads them can be tested
// with any environment it likes.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// std::getenv as an EnvironmentLookup.
inline std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace engine
