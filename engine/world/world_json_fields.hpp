#pragma once
// Reading and writing the world components' own kinds of template field, beside the basic
// ones of engine/scene/json_fields.hpp; the same rules: a reader leaves its target alone
// when the key is absent or of the wrong shape. Gradients are
// {"colorKeys": [{"color": [r, g, b], "time": t}], "alphaKeys": [{"alpha": a, "time": t}],
// "mode": "Blend" | "Fixed"}; curves are {"keys": [[time, value] or [time, value, in, out] or
// {"time", "value", "inTangent", "outTangent"}], "interpolation": "Hermite" | "Linear",
// "preWrap"/"postWrap": "Clamp" | "Loop" | "PingPong"}; a MinMaxFloat is a number or [min, max].
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/scene/json_fields.hpp"
#include "engine/world/animation_curve.hpp"
#include "engine/world/gradient.hpp"
#include "engine/world/particle.hpp"

namespace engine {

bool ReadField(const nlohmann::json& j, const char* key, MinMaxFloat& out);
bool ReadField(const nlohmann::json& j, const char* key, Gradient& out);
bool ReadField(const nlohmann::json& j, const char* key, AnimationCurve& out);

nlohmann::json ToJson(MinMaxFloat v);
nlohmann::json ToJson(const Gradient& g);
nlohmann::json ToJson(const AnimationCurve& c);

}  // namespace engine
