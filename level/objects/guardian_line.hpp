#pragma once
// Draws a line through a list of points with the line renderer of its object.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/world/line_renderer.hpp"

class GuardianLine : public engine::Component {
 public:
  engine::Handle<engine::LineRenderer> linerender;

  void SetLine(const std::vector<engine::Vec3>& points, bool isloop);

 protected:
  void Awake() override { linerender = gameObject()->GetComponent<engine::LineRenderer>(); }
};
