/*
 * Decides whether a node's own graphic reaches the screen, with the cheap checks on colour, size
 * and content before the geometry.
 */
#include "engine/ui/ui_visibility.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {

bool DrawsSomething(const UiNode& n, const Rect& screen, Vec2 corners[4]) {
  const Graphic* g = n.graphic;
  if (!g || g->color.a * n.alpha <= 0) return false;
  if (n.localRect.width <= 0 || n.localRect.height <= 0) return false;
  if (g->kind() == GraphicKind::Image) {
    auto* img = static_cast<const Image*>(g);
    if (img->filled() && img->fillAmount() <= 0) return false;
  } else if (g->kind() == GraphicKind::Text) {
    auto* txt = static_cast<const Text*>(g);
    if (txt->text.empty() || txt->fontSize <= 0) return false;
  }
  // Corners are written only from here on; after an earlier false the caller's array is untouched.
  n.Corners(corners);
  Rect b = BoundsOf(corners);
  if (n.clipped) {
    // The clip is in canvas units, so it is applied before scaling. Only the part left by the clip
    // is then tested against the screen.
    b = Rect::Intersect(b, n.clip);
    if (b.width <= 0 || b.height <= 0) return false;
  }
  Rect px{b.x * n.scale, b.y * n.scale, b.width * n.scale, b.height * n.scale};
  return px.Overlaps(screen);
}

}  // namespace engine
