#pragma once
// Flat drawing into an SDL_Renderer in the engine's screen coordinates (pixels, origin at
// the lower-left, y up): triangles of unit-square shapes mapped onto four corners, plain or
// textured, dots, thick lines, gradients and outlines, inside an optional clip rectangle.
// Geometry is given as triangles, so rotated widgets and projected tiles need no special case.
//
// How it reaches the pixels depends on the renderer. A GPU takes the triangles as they are.
// SDL's software renderer draws each blended triangle through a scratch surface of its own,
// so there shapes of one colour are filled as rows of pixels (pixel_rows.hpp), and textured
// rectangles lined up with the pixel axes are copied as rectangles; opaque fills store their
// colour without blending. Given the surface the software renderer draws into, the rows go
// straight into its pixels (pixel_target.hpp). The pixels are those the triangles would cover.
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/pixel_rows.hpp"
#include "engine/backend/sdl/pixel_target.hpp"
#include "engine/backend/sdl/shape_geometry.hpp"
#include "engine/core/math.hpp"

namespace engine {

SDL_Color ToSdlColor(Color c);

class SdlPainter {
 public:
  // `target`: the surface a software `renderer` draws into, when the caller owns it (null
  // otherwise).
  explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  // The target's size in (logical) pixels, the height flipping y; call before each frame.
  void Begin(int width, int height);

  SDL_Renderer* renderer() const { return renderer_; }
  int height() const { return height_; }
  // y up to SDL's y down.
  float FlipY(float y) const { return static_cast<float>(height_) - y; }
  // True where shapes are filled by rows (the software renderer drawing pixel for pixel).
  bool fillsByRows() const { return fillsByRows_; }
  // True when drawing straight into the pixels of a surface that is the whole picture: what
  // covers every pixel opaquely needs no clear under it.
  bool drawsIntoPixels() const { return target_.has_value(); }

  // Clip to `clip` (engine screen pixels) or stop clipping.
  void SetClip(const Rect* clip);
  // Black everywhere (the bars around a letterboxed picture), then `c` over the drawing area.
  void Clear(Color c);

  // Unit-square triangles mapped bilinearly onto the corners (lower-left, upper-left,
  // upper-right, lower-right), in `color`, sampling `texture` by the vertices' uv when given.
  void DrawTriangles(const Triangles& triangles, const Vec2 (&corners)[4], Color color, SDL_Texture* texture = nullptr);
  // The outline of the quad, one pixel wide.
  void DrawOutline(const Vec2 (&corners)[4], Color color);
  void FillCircle(Vec2 centre, float radius, Color color);
  // A band from a to b, `widthA` wide at a and `widthB` at b, its colour running from ca to cb.
  void DrawSegment(Vec2 a, Vec2 b, float widthA, float widthB, Color ca, Color cb);
  // The full width of the target between the heights `top` and `bottom` (y up, top above),
  // its colour running from `topColor` down to `bottomColor`.
  void DrawVerticalGradient(float top, float bottom, Color topColor, Color bottomColor);
  // An axis-aligned rectangle outline (for missing glyphs), given in SDL's y-down pixels.
  void DrawBoxYDown(float x, float y, float w, float h, Color color);
  // An ARGB8888 image pixel for pixel, its top-left corner at (x, y) in SDL's y-down pixels,
  // its colours and alpha times `modulate`'s; only where the painter draws into pixels.
  void BlendImageYDown(const SDL_Surface* image, float x, float y, SDL_Color modulate);

 private:
  SDL_Vertex Vertex(Vec2 screenYUp, SDL_Color color, Vec2 uv = {}) const;
  // Draws the triangles in vertices_ (every vertex in `color` when `uniform`), then empties it.
  void Submit(SDL_Texture* texture, SDL_Color color, bool uniform);
  void SubmitGeometry(SDL_Texture* texture);
  void FillRows(SDL_Color color);
  bool CopyRectangles(SDL_Texture* texture, SDL_Color color);
  void FillBoxes(std::span<const PixelBox> boxes, SDL_Color color);

  SDL_Renderer* renderer_;
  int width_ = 0, height_ = 0;
  bool fillsByRows_ = false;
  std::optional<PixelTarget> target_;
  std::optional<SDL_Rect> clip_;  // as set on the renderer
  std::vector<SDL_Vertex> vertices_;
  PixelRows rows_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
