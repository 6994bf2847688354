#pragma once
// What the renderer draws of the 3D world this frame, through the main camera (the one the
// camera brain drives), projected with the camera's own WorldToScreenPoint so pictures match
// the game's projection. In screen pixels, origin at the lower-left, y up, like the
// interface draw list; the painter flips y.
//
// Behind everything, the first visible renderer of a backdrop style fills the screen with its
// gradient. Items, in drawing order:
//  1. flat items: tiles lying on the ground, as the four projected corners of their cells;
//  2. everything standing: figures (a shape facing the camera, its base on the object's
//     position), particles as dots and line renderers as segments, farthest from the camera
//     first (painter's algorithm).
// Inside each pass a lower Renderer::sortingOrder comes first. Objects behind the camera,
// off the screen, on a layer outside the camera's culling mask or with an invisible
// renderer are left out.
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class World;
class GameObject;
class WorldStyleTable;

enum class WorldItemKind { Quad, Dot, Segment };

struct WorldDrawItem {
  WorldItemKind kind = WorldItemKind::Quad;
  const GameObject* object = nullptr;
  bool flat = false;
  int sortingOrder = 0;
  float distance = 0;  // from the camera
  // Quad: lower-left, upper-left, upper-right, lower-right on screen.
  Vec2 corners[4];
  PlaceholderShape shape = PlaceholderShape::Rect;
  Color color;
  bool hasBorder = false;
  Color border;
  std::string_view glyph;  // points into the style table
  float glyphPixels = 0;
  // Dot: corners[0] is the centre, `size` the radius. Segment: corners[0] to corners[1],
  // `size` and `endSize` the widths, `color` and `endColor` the colours at the two ends.
  float size = 0, endSize = 0;
  Color endColor;
};

struct BackdropStop {
  float at = 0;  // 0 the top of the screen, 1 the bottom
  Color color;
};

struct WorldDrawList {
  bool hasCamera = false;
  Color background = Color::black();
  // A vertical gradient over the background, stops from the top down; empty for none.
  std::vector<BackdropStop> backdrop;
  std::vector<WorldDrawItem> items;
};

void CollectWorldDrawList(World& world, const WorldStyleTable& styles, WorldDrawList& out);

}  // namespace engine
