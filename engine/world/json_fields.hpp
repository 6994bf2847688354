#pragma once
// Reading and writing the world components' template fields. Each Read leaves the value alone
// when the key is absent or of the wrong shape, so a template sets only what it names.
// Vectors and colours are arrays ([x, y, z]; [r, g, b] or [r, g, b, a]); gradients are
// {"colorKeys": [{"color": [r, g, b], "time": t}], "alphaKeys": [{"alpha": a, "time": t}],
// "mode": "Blend" | "Fixed"}; curves are {"keys": [[time, value] or [time, value, in, out] or
// {"time", "value", "inTangent", "outTangent"}], "interpolation": "Hermite" | "Linear",
// "preWrap"/"postWrap": "Clamp" | "Loop" | "PingPong"}; a MinMaxFloat is a number or [min, max].
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/world/animation_curve.hpp"
#include "engine/world/gradient.hpp"
#include "engine/world/particle.hpp"

namespace engine::json_fields {

using nlohmann::json;

bool Read(const json& j, const char* key, float& out);
bool Read(const json& j, const char* key, int& out);
bool Read(const json& j, const char* key, bool& out);
bool Read(const json& j, const char* key, std::string& out);
bool Read(const json& j, const char* key, Vec2& out);
bool Read(const json& j, const char* key, Vec3& out);
bool Read(const json& j, const char* key, Color& out);
bool Read(const json& j, const char* key, MinMaxFloat& out);
bool Read(const json& j, const char* key, Gradient& out);
bool Read(const json& j, const char* key, AnimationCurve& out);

bool ReadVec3(const json& value, Vec3& out);  // the value itself, not a key of it
bool ReadColor(const json& value, Color& out);

json Write(Vec2 v);
json Write(Vec3 v);
json Write(Color c);
json Write(MinMaxFloat v);
json Write(const Gradient& g);
json Write(const AnimationCurve& c);

}  // namespace engine::json_fields
