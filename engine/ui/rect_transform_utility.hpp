#pragma once
// Screen points against interface rectangles: where a touch lands in a widget's own space
// (a drag handle following the finger in its parent's space, say) and whether it is inside.
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

class RectTransform;

namespace RectTransformUtility {

// The screen point (pixels, origin lower-left) in the rect's own space (pivot at 0, canvas
// units); nothing when the rect is flattened to nothing by its scale.
std::optional<Vec2> ScreenPointToLocalPoint(RectTransform& rect, Vec2 screen);
// The screen point on the rect's plane, in world space (for interface objects, canvas units
// with the origin at the root canvas's lower-left corner): what a dragged widget's position
// is set to so that it sits under the finger. Nothing when the plane is flattened to a line.
std::optional<Vec3> ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screen);
bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screen);
// A point in the rect's own space on the screen.
Vec2 LocalPointToScreenPoint(RectTransform& rect, Vec2 local);

}  // namespace RectTransformUtility

}  // namespace engine
