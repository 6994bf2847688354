/*
 * Each shortcut gives TweenProperty a way to read and to write one widget value, plus the target
 * value and the duration.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/tween/tween_property.hpp"

namespace engine {

TweenRef TweenFade(CanvasGroup* group, float alpha, float seconds) {
  return TweenProperty(
      group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, alpha,
      seconds);
}

TweenRef TweenColor(Graphic* graphic, Color color, float seconds) {
  return TweenProperty(
      graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, color, seconds);
}

TweenRef TweenFillAmount(Image* image, float amount, float seconds) {
  // Image offers the fill amount through methods, so every step of the tween goes through
  // SetFillAmount.
  return TweenProperty(image, &Image::fillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace engine
