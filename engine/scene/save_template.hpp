#pragma once
// Writes a live object and its subtree back as template JSON, in the form Instantiate reads:
// name, active, tag and layer (when not the defaults), "transform" or "rect" (local placement,
// rotation as Euler degrees), the registered components through the registry's save functions
// ("enabled": false for a disabled one) and the children. Nested templates come out expanded.
// Components of unregistered types are left out with an engine warning.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

nlohmann::json SaveTemplate(const GameObject& object);

}  // namespace engine
