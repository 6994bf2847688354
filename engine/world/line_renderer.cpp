/*
 * Gives bounds-checked access to a line's points and builds the world-space list used for drawing.
 */
#include "engine/world/line_renderer.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    world().log().EngineWarning("LineRenderer on " + gameObject()->name() + ": no position " + std::to_string(index));
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  std::vector<Vec3> out;
  // The extra slot is for the closing point of a loop.
  out.reserve(positions_.size() + 1);
  if (useWorldSpace) {
    out = positions_;
  } else {
    Mat4 toWorld = transform()->localToWorldMatrix();
    for (Vec3 p : positions_) out.push_back(toWorld.MultiplyPoint(p));
  }
  // Closing needs at least three points; with two, the closing segment would just retrace the
  // line.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

}  // namespace engine
