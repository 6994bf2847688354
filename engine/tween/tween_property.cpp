/*
 * Warns about a property tween with a null target; without an active world nothing is logged.
 */
#include "engine/tween/tween_property.hpp"

#include <string>

namespace engine::tween_detail {

void WarnNoTarget(std::string_view what) {
  if (World* world = World::Active())
    world->log().EngineWarning("tween: no target for a property tween of " + std::string(what));
}

}  // namespace engine::tween_detail
