/*
 * Flattens the interface into a list of draw items in screen pixels. CollectUiDrawList sends a
 * visitor through WalkUi in Draw order, and the visitor appends to the caller's vector, so a later
 * item lies above an earlier one. At each node it adds the node's own image or text first and then
 * the models shown there. Nodes arrive in canvas units, and each length is multiplied by the
 * node's scale on its way into an item.
 */
#include "engine/ui/ui_draw_list.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/model_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/renderer.hpp"
#include "engine/ui/ui_visibility.hpp"
#include "engine/ui/ui_walk.hpp"

namespace engine {

namespace {

class DrawVisitor final : public UiVisitor {
 public:
  DrawVisitor(Rect screen, std::vector<UiDrawItem>& out) : screen_(screen), out_(out) {}

  // Masks further down can only shrink an inherited clip, so once it is empty the whole subtree
  // can be skipped.
  bool Enter(const UiNode& n) override { return n.alpha > 0 && (!n.clipped || (n.clip.width > 0 && n.clip.height > 0)); }

  // The node's own graphic, then the models it shows on top of it.
  bool Visit(const UiNode& n) override {
    AddGraphic(n);
    if (n.object->GetComponent<ModelView>()) AddModels(n);
    return true;
  }

  void AddGraphic(const UiNode& n) {
    Vec2 c[4];
    // c is filled whenever this returns true, so the code below can rely on it.
    if (!DrawsSomething(n, screen_, c)) return;
    UiDrawItem item;
    item.object = n.object;
    item.graphic = n.graphic;
    if (n.graphic->kind() == GraphicKind::Image)
      item.image = static_cast<const Image*>(n.graphic);
    else if (n.graphic->kind() == GraphicKind::Text)
      item.text = static_cast<const Text*>(n.graphic);
    else
      return;
    for (int i = 0; i < 4; ++i) item.corners[i] = c[i] * n.scale;
    // c is still in canvas units here; only the copies in item.corners were scaled, so the box
    // needs its own scaling.
    Rect b = BoundsOf(c);
    item.screenRect = {b.x * n.scale, b.y * n.scale, b.width * n.scale, b.height * n.scale};
    item.color = n.graphic->color;
    item.color.a *= n.alpha;
    item.clipped = n.clipped;
    if (n.clipped) item.clipRect = {n.clip.x * n.scale, n.clip.y * n.scale, n.clip.width * n.scale, n.clip.height * n.scale};
    // The length of the matrix's y axis, which rotation leaves unchanged: a widget scaled by 1.5
    // on a canvas with scale 2 gives 3, upright or turned by 90 degrees.
    item.pixelScale = n.scale * std::sqrt(n.world.m[1][0] * n.world.m[1][0] + n.world.m[1][1] * n.world.m[1][1]);
    item.sortingOrder = n.rootCanvas ? n.rootCanvas->sortingOrder : 0;
    out_.push_back(item);
  }

  void AddModels(const UiNode& n) {
    for (const Renderer* renderer : n.object->GetComponentsInChildren<Renderer>(false)) {
      if (!renderer->isVisible()) continue;
      const Transform* t = renderer->transform();
      UiDrawItem item;
      item.object = renderer->gameObject();
      item.model = renderer;
      const Vec3 at = t->position();
      // Models are placed from their own transform's position, not from n.world, and that position
      // is scaled like canvas units.
      item.modelBase = Vec2{at.x, at.y} * n.scale;
      item.modelUnit = std::fabs(t->lossyScale().y) * n.scale;
      item.modelYaw = t->rotation().eulerAngles().y;
      item.color = renderer->tint();
      item.color.a *= n.alpha;
      item.clipped = n.clipped;
      if (n.clipped) item.clipRect = {n.clip.x * n.scale, n.clip.y * n.scale, n.clip.width * n.scale, n.clip.height * n.scale};
      item.sortingOrder = n.rootCanvas ? n.rootCanvas->sortingOrder : 0;
      out_.push_back(item);
    }
  }

 private:
  Rect screen_;
  std::vector<UiDrawItem>& out_;
};

}  // namespace

void CollectUiDrawList(World& world, std::vector<UiDrawItem>& out) {
  // Items from an earlier call are dropped, so one vector can be reused from frame to frame.
  out.clear();
  Vec2 s = world.Get<Screen>().size();
  DrawVisitor v({0, 0, s.x, s.y}, out);
  WalkUi(world, v, UiWalkOrder::Draw);
}

}  // namespace engine
