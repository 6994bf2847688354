#pragma once
// Joins numbered star points with lines at the first frame. The points are the object's
// descendants, whose names carry a number from their fifth character on ("star1", "star2"):
// wherever one is followed, in depth-first order, by the next number, a copy of `lineSprite`
// is laid under the object from the one to the other, as a sliced sprite 7 wide and 10 per
// unit of their distance in x and y long.
#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class StarLineDrawer : public engine::Component {
 public:
  nlohmann::json lineSprite;  // the template of one line (a resource path or the template itself)

  // The angle in degrees of the line from `from` to `to`, plus 90: 0 for a line going down.
  static float TanAngle(engine::Vec2 from, engine::Vec2 to);

 protected:
  void Start() override;
};
