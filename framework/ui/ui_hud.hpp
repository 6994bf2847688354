#pragma once
// Base of the panels that hang over an object of the 3D scene (drops, damage numbers, key
// tips, the direction chooser). The opener sets Tager; at each physics step the panel follows
// it on screen while it is switched on, and switches off its own direct children while it is
// off (they are not switched on again when the target comes back: the panel shows them itself).
// A destroyed target stops both. The HUD templates are anchored at the lower-left corner of
// the canvas, since ObjPos counts from there.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/ui/effect_widget.hpp"

class UIHUD : public EffectWidget {
 public:
  engine::Handle<engine::GameObject> Tager;           // the scene object to follow
  engine::Handle<engine::RectTransform> Rect_HUDUI;   // the panel's own rectangle
  engine::Handle<engine::RectTransform> sCanvas;      // the rectangle of "Canvas"
  engine::Vec2 ObjPos;                                // the last computed position

  // Places the panel over Tager once: Tager's world position through the main camera's
  // viewport, times the canvas size, becomes the anchored position.
  void HUDFollow();

 protected:
  // Derived panels that set themselves up call these first.
  void SuperOnAwake() override;
  void SuperOnStart() override {}

  void FixedUpdate() final;
};
