#pragma once
// Whether one walk node puts something on the screen (shared by the draw list and queries).
#include "engine/ui/ui_walk.hpp"

namespace engine {

// The node's own graphic: enabled, with visible colour, an area, content, on the screen
// (`screen` in pixels) and not clipped away. `corners` receives its corners (canvas units).
bool DrawsSomething(const UiNode& node, const Rect& screen, Vec2 corners[4]);

}  // namespace engine
