#pragma once
// Scrolls the main texture of its renderer's material: on each physics step the offset moves
// by (speedx, speedy) per second, kept in [0, 1) since a texture repeats every whole unit.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class New_UVScroller : public engine::Component {
 public:
  float speedy = 0.5f;
  float speedx = 0;

 protected:
  void FixedUpdate() override;

 private:
  engine::Vec2 offset_;
};
