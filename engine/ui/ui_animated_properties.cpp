/*
 * Connects animated values to UI components by property name. Each binding looks its component up
 * on the target when a value is applied, so it holds no pointer that could go stale. A value of
 * another type, or a target without the component, leaves everything unchanged.
 */
#include "engine/ui/ui_animated_properties.hpp"

#include "engine/anim/animated_property_bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace engine {

void RegisterUiAnimatedProperties(AnimatedPropertyBindings& bindings) {
  bindings.Register("alpha", [](GameObject& target, const AnimatedValue& v) {
    auto* group = target.GetComponent<CanvasGroup>();
    if (auto* a = std::get_if<float>(&v); a && group) group->alpha = *a;
  });
  bindings.Register("color", [](GameObject& target, const AnimatedValue& v) {
    auto* graphic = target.GetComponent<Graphic>();
    if (auto* c = std::get_if<Color>(&v); c && graphic) graphic->color = *c;
  });
  bindings.Register("fill", [](GameObject& target, const AnimatedValue& v) {
    auto* image = target.GetComponent<Image>();
    if (auto* f = std::get_if<float>(&v); f && image) image->SetFillAmount(*f);
  });
}

}  // namespace engine
