#pragma once
// Base of the drawn widgets (Image, Text): a colour, and whether it catches pointer events.
// A graphic needs a RectTransform on its object; it draws in the rectangle of that.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// The engine's own drawn kinds, so the draw walk needs no type search.
enum class GraphicKind { Other, Image, Text };

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether the event system's raycast can hit it. A transparent graphic still catches
  // pointer events; hide it from them with raycastTarget or a canvas group's blocksRaycasts.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the canvas it draws in, or nothing
  // Sizes the rectangle to the content's natural size, where the graphic has one.
  virtual void SetNativeSize() {}
  GraphicKind kind() const { return kind_; }

 protected:
  explicit Graphic(GraphicKind kind = GraphicKind::Other) : kind_(kind) {}
  void Awake() override;

 private:
  GraphicKind kind_;
};

}  // namespace engine
