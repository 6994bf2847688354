/*
 * Builds field-of-view tweens by handing TweenProperty a getter and a setter for the value to
 * move.
 */
#include "engine/world/camera_tweens.hpp"

#include "engine/tween/tween_property.hpp"

namespace engine {

TweenRef TweenFieldOfView(Camera* camera, float degrees, float seconds) {
  return TweenProperty(
      camera, [](Camera& c) { return c.fieldOfView; }, [](Camera& c, float v) { c.fieldOfView = v; }, degrees,
      seconds);
}

// Moves the rig's lens, since a brain overwrites its Camera's fieldOfView on each step with a live
// rig.
TweenRef TweenFieldOfView(VirtualCamera* camera, float degrees, float seconds) {
  return TweenProperty(
      camera, [](VirtualCamera& c) { return c.lens.fieldOfView; },
      [](VirtualCamera& c, float v) { c.lens.fieldOfView = v; }, degrees, seconds);
}

}  // namespace engine
