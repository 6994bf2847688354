#pragma once
// A picture an Image draws: a region of a texture file, or a placeholder shape the renderer
// draws when no picture exists yet (a coloured circle with a glyph on it, say). Sprites are
// shared, immutable resources held by shared_ptr; atlases and the sprite library own them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

enum class PlaceholderShape { Rect, RoundRect, Circle, Diamond, Star };

struct SpritePlaceholder {
  PlaceholderShape shape = PlaceholderShape::Rect;
  Color color = Color::white();
  std::string glyph;  // UTF-8, drawn centred on the shape; may be empty
};

struct Sprite {
  std::string name;
  std::string path;         // "atlas/path/name", as templates name it
  std::string texturePath;  // empty for a placeholder
  Rect textureRect;         // pixels in the texture; zero size: the whole texture
  Vec2 size{100, 100};      // pixels, the native size (one pixel per canvas unit)
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border;              // 9-slice borders in pixels: left, bottom, right, top
  bool hasPlaceholder = false;
  SpritePlaceholder placeholder;
  bool missing = false;     // stands in for a sprite that could not be found
  // Pixels made at run time (a frame of an animation), drawn instead of a texture file:
  // RGBA rows from the top, pixelsWidth x pixelsHeight.
  std::shared_ptr<const std::vector<std::uint8_t>> pixels;
  int pixelsWidth = 0;
  int pixelsHeight = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The stand-in for a sprite nobody could find: a magenta square with a question mark.
SpritePtr MakeMissingSprite(std::string name, std::string path = {});

}  // namespace engine
