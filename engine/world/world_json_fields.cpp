/*
 * Converts ranges, gradients and curves between JSON and the engine's types. The readers look a
 * key up through shared helpers that answer null or false for a wrong shape, collect keys in local
 * lists, and hand them to the target in one step. The writers produce shapes that the readers
 * accept.
 */
#include "engine/world/world_json_fields.hpp"

namespace engine {

using nlohmann::json;

namespace {

// The pointer refers into j, so it holds only while j lives and stays unchanged. A value that is
// not an object counts as having no such key.
const json* Field(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// Checks length and element types together, so callers can index up to the least size without
// further tests.
bool Numbers(const json& v, size_t least, size_t most) {
  if (!v.is_array() || v.size() < least || v.size() > most) return false;
  for (const auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

float Number(const json& j, const char* key, float fallback) {
  const json* v = Field(j, key);
  return v && v->is_number() ? v->get<float>() : fallback;
}

// Leaves out untouched when the colour cannot be parsed.
bool ReadColorValue(const json& v, Color& out) {
  auto c = ParseColor(v);
  if (c) out = *c;
  return c.has_value();
}

}  // namespace

bool ReadField(const json& j, const char* key, MinMaxFloat& out) {
  const json* v = Field(j, key);
  if (!v) return false;
  if (v->is_number()) {
    out = MinMaxFloat(v->get<float>());
    return true;
  }
  // The range form needs exactly two numbers: [1, 3] is taken, while [1] and [1, "a"] leave out as
  // it was.
  if (!Numbers(*v, 2, 2)) return false;
  out = MinMaxFloat((*v)[0].get<float>(), (*v)[1].get<float>());
  return true;
}

bool ReadField(const json& j, const char* key, Gradient& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_object()) return false;
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (const json* keys = Field(*v, "colorKeys"); keys && keys->is_array())
    for (const auto& k : *keys) {
      GradientColorKey ck;
      // A colour key without a readable colour is skipped, whereas an alpha key falls back to
      // alpha 1 at time 0 for whatever is missing.
      if (const json* c = Field(k, "color"); !c || !ReadColorValue(*c, ck.color)) continue;
      ck.time = Number(k, "time", 0.0f);
      colors.push_back(ck);
    }
  if (const json* keys = Field(*v, "alphaKeys"); keys && keys->is_array())
    for (const auto& k : *keys) alphas.push_back({Number(k, "alpha", 1.0f), Number(k, "time", 0.0f)});
  // Once the value is an object, the keys are replaced even if both lists are absent. The mode
  // changes just when one is given, and a text other than "Fixed" means Blend.
  out.SetKeys(std::move(colors), std::move(alphas));
  std::string mode;
  if (ReadField(*v, "mode", mode)) out.SetMode(mode == "Fixed" ? GradientMode::Fixed : GradientMode::Blend);
  return true;
}

bool ReadField(const json& j, const char* key, AnimationCurve& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_object()) return false;
  std::vector<Keyframe> keys;
  if (const json* list = Field(*v, "keys"); list && list->is_array())
    for (const auto& k : *list) {
      // The short forms leave the missing tangents at 0: [0, 1, 0.5] is time 0, value 1, in
      // tangent 0.5 and out tangent 0. Entries that are neither such an array nor an object are
      // skipped.
      if (Numbers(k, 2, 4)) {
        Keyframe f{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() >= 3) f.inTangent = k[2].get<float>();
        if (k.size() >= 4) f.outTangent = k[3].get<float>();
        keys.push_back(f);
      } else if (k.is_object()) {
        keys.push_back({Number(k, "time", 0), Number(k, "value", 0), Number(k, "inTangent", 0),
                        Number(k, "outTangent", 0)});
      }
    }
  out.SetKeys(std::move(keys));
  // An unknown wrap name falls back to Clamp, as an unknown interpolation falls back to Hermite
  // below.
  auto wrap = [](const std::string& s) {
    return s == "Loop" ? CurveWrap::Loop : s == "PingPong" ? CurveWrap::PingPong : CurveWrap::Clamp;
  };
  std::string s;
  if (ReadField(*v, "interpolation", s))
    out.SetInterpolation(s == "Linear" ? CurveInterpolation::Linear : CurveInterpolation::Hermite);
  if (ReadField(*v, "preWrap", s)) out.SetPreWrapMode(wrap(s));
  if (ReadField(*v, "postWrap", s)) out.SetPostWrapMode(wrap(s));
  return true;
}

json ToJson(MinMaxFloat v) {
  // A range with equal ends is written as one number, so 2 to 2 becomes 2 and 1 to 3 becomes [1,
  // 3].
  if (v.min == v.max) return v.min;
  return json::array({v.min, v.max});
}

json ToJson(const Gradient& g) {
  json colors = json::array(), alphas = json::array();
  // Three channels suffice here, since transparency travels in the alpha keys.
  for (const auto& k : g.colorKeys()) colors.push_back({{"color", json::array({k.color.r, k.color.g, k.color.b})}, {"time", k.time}});
  for (const auto& k : g.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
  return {{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", g.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

json ToJson(const AnimationCurve& c) {
  auto wrap = [](CurveWrap w) {
    return w == CurveWrap::Loop ? "Loop" : w == CurveWrap::PingPong ? "PingPong" : "Clamp";
  };
  json keys = json::array();
  // Writes the four-number form even when the tangents are 0, so no tangent depends on a reader's
  // default.
  for (const auto& k : c.keys()) keys.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return {{"keys", keys},
          {"interpolation", c.interpolation() == CurveInterpolation::Linear ? "Linear" : "Hermite"},
          {"preWrap", wrap(c.preWrapMode())},
          {"postWrap", wrap(c.postWrapMode())}};
}

}  // namespace engine
