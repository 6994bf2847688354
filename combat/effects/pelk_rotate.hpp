#pragma once
// Turns its object about its own axes by (rotate_x, rotate_y, rotate_z) degrees per second.
#include "engine/core/component.hpp"

class pelk_rotate : public engine::Component {
 public:
  float rotate_x = 0;
  float rotate_y = 0;
  float rotate_z = 0;

 protected:
  void Update() override;
};
