/*
 * Finds a graphic's rectangle, and through it the canvas, afresh from the owning object on each
 * call, and warns on Awake when there is no rectangle.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void Graphic::Awake() {
  if (!rectTransform())
    world().log().EngineWarning("'" + name() + "' draws only with a rect transform; give its template a \"rect\"");
}

Canvas* Graphic::canvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->canvas() : nullptr;
}

}  // namespace engine
