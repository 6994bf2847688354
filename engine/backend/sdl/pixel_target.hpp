#pragma once
// Boxes of one colour filled straight into the pixels of the surface a software renderer
// draws into, when the caller owns that surface: a row of plain stores, or of blends, with no
// call into SDL per row. SDL's own rectangle fill pays a call and a non-temporal store
// sequence for every box, which for shapes cut into rows one pixel tall costs several times
// the pixels themselves, and blends far slower still.
//
// Only 32-bit xRGB surfaces (SDL_PIXELFORMAT_RGB888) that need no locking qualify. A colour
// blends as `alpha` over what is there: each channel becomes (src a + dst (255 - a)) / 255,
// rounded; an opaque colour is stored as it is. Images blend the same way, pixel by pixel.
#include <optional>
#include <span>

#include <SDL.h>

#include "engine/backend/sdl/pixel_rows.hpp"

namespace engine {

class PixelTarget {
 public:
  // The surface's pixels, or nothing when it is not a surface this can write.
  static std::optional<PixelTarget> Of(SDL_Surface* surface);

  // The boxes in `color`, inside `clip` (SDL pixels) when given and inside the surface.
  void Fill(std::span<const PixelBox> boxes, SDL_Color color, const SDL_Rect* clip) const;
  // An ARGB8888 image pixel for pixel with its top-left corner at (x, y), each pixel's colour
  // and alpha times `modulate`'s, blended over what is there; inside `clip` when given.
  void Blend(const SDL_Surface* image, int x, int y, SDL_Color modulate, const SDL_Rect* clip) const;

 private:
  explicit PixelTarget(SDL_Surface* surface) : surface_(surface) {}
  SDL_Surface* surface_;
};

}  // namespace engine
