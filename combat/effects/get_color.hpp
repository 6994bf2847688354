#pragma once
// Reads back every pixel of a texture, logging each colour.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/world/texture.hpp"

class GetColor : public engine::Component {
 public:
  // Row by row from (0, 0), the full width and height; one log line a pixel.
  std::vector<engine::Color> GetColors(const engine::Texture2D& tex);
};
