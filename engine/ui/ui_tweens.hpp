#pragma once
// Tween shortcuts on interface widgets; each dies with its widget and is found by it.
#include "engine/tween/tween_ref.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace engine {

TweenRef TweenFade(CanvasGroup* group, float alpha, float seconds);
TweenRef TweenColor(Graphic* graphic, Color color, float seconds);
TweenRef TweenFillAmount(Image* image, float amount, float seconds);

}  // namespace engine
