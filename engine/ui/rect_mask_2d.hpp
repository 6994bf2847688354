#pragma once
// Clips the drawing and the pointer hits of everything below it (and of its own graphic)
// to its rectangle, as a scroll view's viewport does. The clip is the axis-aligned box of
// the rectangle in canvas space; nested masks intersect.
#include "engine/core/component.hpp"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
