#pragma once
// Flat drawing into an SDL_Renderer in the engine's screen coordinates (pixels, origin at
// the lower-left, y up): triangles of unit-square shapes mapped onto four corners, plain or
// textured, dots, thick lines and outlines, inside an optional clip rectangle. Everything
// goes through SDL_RenderGeometry, so rotated widgets and projected tiles need no special case.
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/shape_geometry.hpp"
#include "engine/core/math.hpp"

namespace engine {

SDL_Color ToSdlColor(Color c);

class SdlPainter {
 public:
  // The target's size in (logical) pixels; the height flips y.
  SdlPainter(SDL_Renderer* renderer, int width, int height);

  SDL_Renderer* renderer() const { return renderer_; }
  int height() const { return height_; }
  // y up to SDL's y down.
  float FlipY(float y) const { return static_cast<float>(height_) - y; }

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
  // An axis-aligned rectangle outline (for missing glyphs), given in SDL's y-down pixels.
  void DrawBoxYDown(float x, float y, float w, float h, Color color);

 private:
  SDL_Vertex Vertex(Vec2 screenYUp, SDL_Color color, Vec2 uv = {}) const;
  void Submit(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  int width_, height_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
