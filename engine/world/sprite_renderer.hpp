#pragma once
// Draws a sprite by name flat in the object's x-y plane, centred on it. `size` is the drawn
// size in world units for the sliced and tiled modes (a sliced sprite keeps its border and
// stretches its middle); the simple mode draws the sprite at its own size of one unit.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::white();
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};
  int sortingOrder = 0;

  // The size drawn in the object's plane: `size` unless the mode is simple.
  Vec2 drawnSize() const { return drawMode == SpriteDrawMode::Simple ? Vec2{1, 1} : size; }
};

}  // namespace engine
