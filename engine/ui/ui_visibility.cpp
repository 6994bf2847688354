#include "engine/ui/ui_visibility.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {

bool DrawsSomething(const UiNode& n, const Rect& screen) {
  const Graphic* g = n.graphic;
  if (!g || g->color.a * n.alpha <= 0) return false;
  if (n.localRect.width <= 0 || n.localRect.height <= 0) return false;
  if (auto* img = dynamic_cast<const Image*>(g); img && img->filled() && img->fillAmount() <= 0) return false;
  if (auto* txt = dynamic_cast<const Text*>(g); txt && (txt->text.empty() || txt->fontSize <= 0)) return false;
  Rect b = n.canvasBounds();
  if (n.clipped) {
    b = Rect::Intersect(b, n.clip);
    if (b.width <= 0 || b.height <= 0) return false;
  }
  Rect px{b.x * n.scale, b.y * n.scale, b.width * n.scale, b.height * n.scale};
  return px.Overlaps(screen);
}

}  // namespace engine
