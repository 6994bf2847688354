/*
 * Turns JSON values into colours, vectors and scalars, and writes colours and vectors back. The
 * Parse functions check the shape first and answer nullopt instead of a partly filled value. The
 * ReadField overloads look the key up through Field, and those for vectors and colours pass the
 * value on to the matching Parse function. An overload assigns its target only after its checks
 * have passed, so a caller can fill in a default first and ignore the result.
 */
#include "engine/scene/json_fields.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// The digits are checked before the length, so the two lambdas below can index and convert without
// checks of their own.
std::optional<Color> ParseColorText(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  for (char c : text)
    if (HexDigit(c) < 0) return std::nullopt;
  // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
  auto byte = [&](size_t i) { return (HexDigit(text[i]) * 16 + HexDigit(text[i + 1])) / 255.0f; };
  // Multiplying by 17 doubles the digit, so short and long forms agree: "a" gives 10 * 17 = 170,
  // the same as "aa".
  auto nibble = [&](size_t i) { return HexDigit(text[i]) * 17 / 255.0f; };
  // The length left after the '#' picks the form. Other lengths, such as 5 or the 0 of a lone "#",
  // are refused.
  switch (text.size()) {
    case 3: return Color{nibble(0), nibble(1), nibble(2), 1};
    case 4: return Color{nibble(0), nibble(1), nibble(2), nibble(3)};
    case 6: return Color{byte(0), byte(2), byte(4), 1};
    case 8: return Color{byte(0), byte(2), byte(4), byte(6)};
    default: return std::nullopt;
  }
}

std::optional<Color> ParseColor(const nlohmann::json& v) {
  if (v.is_string()) return ParseColorText(v.get_ref<const std::string&>());
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return std::nullopt;
  // The fourth entry stays 1 for a three-element array, which makes the colour opaque. Numbers are
  // taken as given, without clamping to 0..1.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return std::nullopt;
    c[i] = v[i].get<float>();
  }
  return Color{c[0], c[1], c[2], c[3]};
}

std::string ColorToText(Color c) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, written
  // as "80".
  auto b = [](float f) { return static_cast<unsigned>(Clamp01(f) * 255.0f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

std::optional<Vec2> ParseVec2(const nlohmann::json& v) {
  // Extra elements are accepted here, so [1, 2, 3] reads as (1, 2); ParseVec3 and ParseVec4 demand
  // the exact length.
  if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return Vec2{v[0].get<float>(), v[1].get<float>()};
}

std::optional<Vec3> ParseVec3(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 3) return std::nullopt;
  for (const auto& e : v)
    if (!e.is_number()) return std::nullopt;
  return Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::optional<Vec4> ParseVec4(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 4) return std::nullopt;
  for (const auto& e : v)
    if (!e.is_number()) return std::nullopt;
  return Vec4{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

nlohmann::json ToJson(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
nlohmann::json ToJson(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json ToJson(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

namespace {
// The result points into `fields`, so it is valid only while that JSON lives unchanged. A `fields`
// that is not an object counts as having no keys.
const nlohmann::json* Field(const nlohmann::json& fields, const char* key) {
  if (!fields.is_object()) return nullptr;
  auto it = fields.find(key);
  return it == fields.end() ? nullptr : &*it;
}
}  // namespace

bool ReadField(const nlohmann::json& f, const char* key, float& out) {
  const nlohmann::json* v = Field(f, key);
  if (!v || !v->is_number()) return false;
  out = v->get<float>();
  return true;
}
bool ReadField(const nlohmann::json& f, const char* key, int& out) {
  const nlohmann::json* v = Field(f, key);
  if (!v || !v->is_number()) return false;
  // A number outside int's range is refused like a value of the wrong shape, never wrapped.
  constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Must come before the is_number_integer test, which is also true for unsigned values;
  // 3000000000 is caught here because it exceeds 2147483647.
  if (v->is_number_unsigned()) {
    if (v->get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return false;
    out = static_cast<int>(v->get<std::uint64_t>());
  } else if (v->is_number_integer()) {
    const std::int64_t n = v->get<std::int64_t>();
    if (n < kMin || n > kMax) return false;
    out = static_cast<int>(n);
  } else {
    // Fractions drop toward zero, so 2.9 reads as 2 and -2.9 as -2.
    const double d = std::trunc(v->get<double>());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting it or an out-of-range double to int would be undefined.
    if (!(d >= kMin && d <= kMax)) return false;
    out = static_cast<int>(d);
  }
  return true;
}
bool ReadField(const nlohmann::json& f, const char* key, bool& out) {
  const nlohmann::json* v = Field(f, key);
  if (!v || !v->is_boolean()) return false;
  out = v->get<bool>();
  return true;
}
bool ReadField(const nlohmann::json& f, const char* key, std::string& out) {
  const nlohmann::json* v = Field(f, key);
  if (!v || !v->is_string()) return false;
  out = v->get<std::string>();
  return true;
}
bool ReadField(const nlohmann::json& f, const char* key, Vec2& out) {
  const nlohmann::json* v = Field(f, key);
  auto parsed = v ? ParseVec2(*v) : std::nullopt;
  if (parsed) out = *parsed;
  return parsed.has_value();
}
bool ReadField(const nlohmann::json& f, const char* key, Vec3& out) {
  const nlohmann::json* v = Field(f, key);
  auto parsed = v ? ParseVec3(*v) : std::nullopt;
  if (parsed) out = *parsed;
  return parsed.has_value();
}
bool ReadField(const nlohmann::json& f, const char* key, Color& out) {
  const nlohmann::json* v = Field(f, key);
  auto parsed = v ? ParseColor(*v) : std::nullopt;
  if (parsed) out = *parsed;
  return parsed.has_value();
}

}  // namespace engine
