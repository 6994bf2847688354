#pragma once
// What a pointer event tells its handler. Positions are screen pixels (origin lower-left);
// objects are handles, so a handler may destroy what it is told about.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
  Handle<GameObject> gameObject;  // the object of the graphic hit
  Handle<Graphic> graphic;
  Vec2 screenPosition;
  int sortingOrder = 0;  // of its root canvas
  // How deep the graphic's object sits below its root canvas: 1 for a direct child; 0 when
  // nothing was hit, so a drop can tell "over nothing" from a hit without a handle check.
  int depth = 0;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  Vec2 position;       // now
  Vec2 delta;          // since the previous pointer event
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  PointerButton button = PointerButton::Left;

  Handle<GameObject> pointerEnter;     // the object under the pointer (the raycast hit)
  Handle<GameObject> pointerPress;     // the object that took the press (its down handler)
  Handle<GameObject> rawPointerPress;  // the object hit by the press
  Handle<GameObject> pointerClick;     // the click handler found at the press
  Handle<GameObject> pointerDrag;      // the drag handler found at the press
  Handle<GameObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Handle<GameObject>> hovered;  // objects that had enter and not yet exit

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // an initialize-potential-drag handler may switch it off
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press

  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

 private:
  bool used_ = false;
};

}  // namespace engine
