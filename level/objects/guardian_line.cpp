/*
 * Hands a list of points to the object's line renderer, looking the renderer up again if it is
 * unset.
 */
#include "level/objects/guardian_line.hpp"

#include "engine/core/game_object.hpp"

void GuardianLine::SetLine(const std::vector<engine::Vec3>& points, bool isloop) {
  if (!linerender) linerender = gameObject()->GetComponent<engine::LineRenderer>();
  if (!linerender) return;
  linerender->SetPositionCount(static_cast<int>(points.size()));
  linerender->SetPositions(points);
  linerender->loop = isloop;
}
