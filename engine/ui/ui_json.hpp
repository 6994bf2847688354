#pragma once
// Reading and writing the interface's field values in templates and atlases.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace engine {

// "#rgb", "#rrggbb", "#rrggbbaa" (hex), or an array [r, g, b] / [r, g, b, a] of 0..1 floats.
std::optional<Color> ParseColor(const nlohmann::json& value);
std::optional<Color> ParseColorText(std::string_view text);
std::string ColorToText(Color c);  // "#rrggbbaa"

std::optional<Vec2> ParseVec2(const nlohmann::json& value);  // [x, y]
nlohmann::json Vec2ToJson(Vec2 v);

// Field readers that leave the target alone when the field is absent or of the wrong kind.
void ReadField(const nlohmann::json& fields, const char* key, float& out);
void ReadField(const nlohmann::json& fields, const char* key, int& out);
void ReadField(const nlohmann::json& fields, const char* key, bool& out);
void ReadField(const nlohmann::json& fields, const char* key, std::string& out);
void ReadField(const nlohmann::json& fields, const char* key, Vec2& out);
void ReadField(const nlohmann::json& fields, const char* key, Color& out);

// An enumeration stored by name (or by its number); names[i] is the name of value i.
template <class E, size_t N>
void ReadEnum(const nlohmann::json& fields, const char* key, const char* const (&names)[N], E& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  if (it->is_number_integer()) {
    int v = it->template get<int>();
    if (v >= 0 && v < static_cast<int>(N)) out = static_cast<E>(v);
    return;
  }
  if (!it->is_string()) return;
  const std::string& s = it->template get_ref<const std::string&>();
  for (size_t i = 0; i < N; ++i)
    if (s == names[i]) out = static_cast<E>(i);
}
template <class E, size_t N>
const char* EnumName(const char* const (&names)[N], E value) {
  size_t i = static_cast<size_t>(value);
  return i < N ? names[i] : names[0];
}

}  // namespace engine
