#pragma once
// The one walk over what the interface shows, shared by drawing, the event system's raycast
// and the queries: root canvases in drawing order, each depth first in hierarchy order
// (later siblings on top), skipping inactive objects and disabled canvases. Each node
// carries what its ancestors decide: the placement in canvas units, the canvas-group
// alpha and flags, and the clip of enclosing RectMask2Ds. The walk places every rect it
// passes (RectTransform::ApplyPlacement).
#include <optional>

#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class World;
class GameObject;
class Graphic;

struct UiNode {
  GameObject* object = nullptr;
  Transform* transform = nullptr;
  RectTransform* rect = nullptr;  // null for a plain transform inside a canvas
  Canvas* rootCanvas = nullptr;
  Graphic* graphic = nullptr;     // the object's enabled graphic, if any
  Mat4 world;                     // own space to canvas units
  Rect localRect;                 // own rectangle in own space
  float alpha = 1;                // product of the canvas groups above and here
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;
  Rect clip;                      // canvas units, when clipped
  float scale = 1;                // screen pixels per canvas unit

  // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  void Corners(Vec2 out[4]) const;
  Rect canvasBounds() const;
  bool ContainsCanvasPoint(Vec2 p) const;  // inside the (possibly rotated) rectangle and the clip
};

Rect BoundsOf(const Vec2 corners[4]);

class UiVisitor {
 public:
  virtual ~UiVisitor() = default;
  // Before the subtree; false skips it (the node itself included).
  virtual bool Enter(const UiNode&) { return true; }
  // The node itself: false ends the walk.
  virtual bool Visit(const UiNode& node) = 0;
};

enum class UiWalkOrder {
  Draw,     // bottom first: each node visited before its children
  TopFirst  // the exact reverse: the topmost node first (Enter still runs parents first)
};

// Returns false when a visitor ended the walk.
bool WalkUi(World& world, UiVisitor& visitor, UiWalkOrder order);

// The node of a root canvas, and of a child given its parent's node (false: not shown).
bool MakeRootNode(Canvas& canvas, UiNode& out);
bool MakeChildNode(const UiNode& parent, Transform& child, UiNode& out);
// The node of any object as the walk would meet it; nothing when the walk would not
// (inactive, not under an active root canvas, under a disabled canvas).
std::optional<UiNode> ResolveUiNode(Transform& transform);

}  // namespace engine
