#pragma once
// Reading and writing field values of templates and other engine data files: numbers, flags,
// texts, vectors, colours and enumerations. Each reader leaves its target alone (and answers
// false) when the key is absent or holds a value of the wrong shape, so a file sets only what
// it names.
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
std::optional<Vec3> ParseVec3(const nlohmann::json& value);  // [x, y, z]
std::optional<Vec4> ParseVec4(const nlohmann::json& value);  // [x, y, z, w]
nlohmann::json ToJson(Vec2 v);   // [x, y]
nlohmann::json ToJson(Vec3 v);   // [x, y, z]
nlohmann::json ToJson(Color c);  // [r, g, b, a]

bool ReadField(const nlohmann::json& fields, const char* key, float& out);
bool ReadField(const nlohmann::json& fields, const char* key, int& out);
bool ReadField(const nlohmann::json& fields, const char* key, bool& out);
bool ReadField(const nlohmann::json& fields, const char* key, std::string& out);
bool ReadField(const nlohmann::json& fields, const char* key, Vec2& out);
bool ReadField(const nlohmann::json& fields, const char* key, Vec3& out);
bool ReadField(const nlohmann::json& fields, const char* key, Color& out);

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
