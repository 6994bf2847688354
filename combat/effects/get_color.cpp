/*
 * Logs each pixel of a texture as RGBA text with three decimals, then returns the colours in the
 * order they were read.
 */
#include "combat/effects/get_color.hpp"

#include <cstdio>
#include <string>

#include "engine/core/world.hpp"

namespace {

std::string ColorText(engine::Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return text;
}

}  // namespace

std::vector<engine::Color> GetColor::GetColors(const engine::Texture2D& tex) {
  std::vector<engine::Color> colors = tex.GetPixels();
  for (engine::Color c : colors) world().log().Info(ColorText(c));
  return colors;
}
