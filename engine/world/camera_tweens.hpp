#pragma once
// Tween shortcuts on cameras; each dies with its camera.
#include "engine/tween/tween_ref.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {

TweenRef TweenFieldOfView(Camera* camera, float degrees, float seconds);
TweenRef TweenFieldOfView(VirtualCamera* camera, float degrees, float seconds);

}  // namespace engine
