/*
 * Converts JSON template fields to engine values and back. On the way in, a lookup yields the
 * field or null, its shape is tested in full, and only then is the output assigned, so a false
 * return means the caller's value still stands. Gradients and curves are built key by key into
 * local lists that are handed over in one go. The writers produce shapes that the matching readers
 * accept.
 */
#include "engine/world/json_fields.hpp"

namespace engine::json_fields {

namespace {

// The pointer refers into j, so it holds only as long as j lives unchanged. A non-object gives
// null just like an absent key, which lets callers probe array elements without testing their type
// first.
const json* Field(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// Both bounds are inclusive. Callers run this before any get<float>(), which throws on a
// non-number, so a bad element rejects the whole array before anything is assigned.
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

}  // namespace

bool Read(const json& j, const char* key, float& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_number()) return false;
  out = v->get<float>();
  return true;
}

bool Read(const json& j, const char* key, int& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_number()) return false;
  // Integers are taken directly; a fractional number goes through double and is cut toward zero,
  // so 2.9 reads as 2 and -2.9 as -2.
  out = v->is_number_integer() ? v->get<int>() : static_cast<int>(v->get<double>());
  return true;
}

bool Read(const json& j, const char* key, bool& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_boolean()) return false;
  out = v->get<bool>();
  return true;
}

bool Read(const json& j, const char* key, std::string& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_string()) return false;
  out = v->get<std::string>();
  return true;
}

bool Read(const json& j, const char* key, Vec2& out) {
  const json* v = Field(j, key);
  if (!v || !Numbers(*v, 2, 2)) return false;
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool ReadVec3(const json& v, Vec3& out) {
  if (!Numbers(v, 3, 3)) return false;
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

bool Read(const json& j, const char* key, Vec3& out) {
  const json* v = Field(j, key);
  return v && ReadVec3(*v, out);
}

bool ReadColor(const json& v, Color& out) {
  if (!Numbers(v, 3, 4)) return false;
  // Three channels mean an opaque colour: [1, 0, 0] reads as red with alpha 1.
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  return true;
}

bool Read(const json& j, const char* key, Color& out) {
  const json* v = Field(j, key);
  return v && ReadColor(*v, out);
}

bool Read(const json& j, const char* key, MinMaxFloat& out) {
  const json* v = Field(j, key);
  if (!v) return false;
  // A lone number sets both ends, so 3 gives min 3 and max 3, and Pick returns 3 whatever the
  // random value.
  if (v->is_number()) {
    out = MinMaxFloat(v->get<float>());
    return true;
  }
  if (!Numbers(*v, 2, 2)) return false;
  out = MinMaxFloat((*v)[0].get<float>(), (*v)[1].get<float>());
  return true;
}

bool Read(const json& j, const char* key, Gradient& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_object()) return false;
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (const json* keys = Field(*v, "colorKeys"); keys && keys->is_array())
    for (const auto& k : *keys) {
      GradientColorKey ck;
      // A key without a valid colour is dropped, while a missing time merely falls back to 0. One
      // bad key therefore doesn't reject the rest of the gradient.
      if (const json* c = Field(k, "color"); !c || !ReadColor(*c, ck.color)) continue;
      ck.time = Number(k, "time", 0.0f);
      colors.push_back(ck);
    }
  if (const json* keys = Field(*v, "alphaKeys"); keys && keys->is_array())
    for (const auto& k : *keys) alphas.push_back({Number(k, "alpha", 1.0f), Number(k, "time", 0.0f)});
  // Both lists are replaced even when the object names just one of them or neither; the absent one
  // is passed on empty.
  out.SetKeys(std::move(colors), std::move(alphas));
  std::string mode;
  // The mode is set only when named as a string. Any string other than "Fixed" selects Blend.
  if (Read(*v, "mode", mode)) out.SetMode(mode == "Fixed" ? GradientMode::Fixed : GradientMode::Blend);
  return true;
}

bool Read(const json& j, const char* key, AnimationCurve& out) {
  const json* v = Field(j, key);
  if (!v || !v->is_object()) return false;
  std::vector<Keyframe> keys;
  if (const json* list = Field(*v, "keys"); list && list->is_array())
    for (const auto& k : *list) {
      // Tangents left out of the short form stay 0: [0.5, 2] gives time 0.5 and value 2 with flat
      // tangents, and [0.5, 2, 1] sets just the in tangent to 1. An element that is neither such
      // an array nor an object is skipped.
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
  // An unknown wrap name falls back to Clamp rather than failing the read.
  auto wrap = [](const std::string& s) {
    return s == "Loop" ? CurveWrap::Loop : s == "PingPong" ? CurveWrap::PingPong : CurveWrap::Clamp;
  };
  // One string serves all three settings. It is used only after a successful Read has overwritten
  // it, so an earlier setting's text can't leak into a later one.
  std::string s;
  if (Read(*v, "interpolation", s))
    out.SetInterpolation(s == "Linear" ? CurveInterpolation::Linear : CurveInterpolation::Hermite);
  if (Read(*v, "preWrap", s)) out.SetPreWrapMode(wrap(s));
  if (Read(*v, "postWrap", s)) out.SetPostWrapMode(wrap(s));
  return true;
}

json Write(Vec2 v) { return json::array({v.x, v.y}); }
json Write(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json Write(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

json Write(MinMaxFloat v) {
  // Equal ends collapse to a plain number, which the reader expands to the same pair again.
  if (v.min == v.max) return v.min;
  return json::array({v.min, v.max});
}

json Write(const Gradient& g) {
  // Starting from explicit arrays makes a gradient without keys write [] instead of null.
  json colors = json::array(), alphas = json::array();
  // Only three channels are written, since a gradient's alpha lives in its own keys with their own
  // times.
  for (const auto& k : g.colorKeys()) colors.push_back({{"color", json::array({k.color.r, k.color.g, k.color.b})}, {"time", k.time}});
  for (const auto& k : g.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
  return {{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", g.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

json Write(const AnimationCurve& c) {
  auto wrap = [](CurveWrap w) {
    return w == CurveWrap::Loop ? "Loop" : w == CurveWrap::PingPong ? "PingPong" : "Clamp";
  };
  json keys = json::array();
  // The four-number form is written every time, so both tangents survive a round trip.
  for (const auto& k : c.keys()) keys.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return {{"keys", keys},
          {"interpolation", c.interpolation() == CurveInterpolation::Linear ? "Linear" : "Hermite"},
          {"preWrap", wrap(c.preWrapMode())},
          {"postWrap", wrap(c.postWrapMode())}};
}

}  // namespace engine::json_fields
