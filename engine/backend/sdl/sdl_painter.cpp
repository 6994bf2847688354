#include "engine/backend/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdlColor(Color c) {
  auto b = [](float f) { return static_cast<Uint8>(std::lround(Clamp01(f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::SetClip(const Rect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->x + clip->width));
  int top = static_cast<int>(std::floor(FlipY(clip->y + clip->height))), bottom = static_cast<int>(std::ceil(FlipY(clip->y)));
  SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  // An empty clip rectangle means "no clipping" to SDL: clip to a pixel off the target instead.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

// One opaque clear: the picture a clear to black and an opaque fill over it would give, in a
// single pass of plain stores instead of two passes, the second of them blended.
void SdlPainter::Clear(Color c) {
  SDL_Color s = ToSdlColor(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
}

SDL_Vertex SdlPainter::Vertex(Vec2 p, SDL_Color color, Vec2 uv) const {
  return SDL_Vertex{SDL_FPoint{p.x, FlipY(p.y)}, color, SDL_FPoint{uv.x, uv.y}};
}

namespace {

// An untextured pair (A, B, C), (A, C, D) of one colour whose corners line up with the pixel
// axes is a true rectangle: SDL's rectangle fill draws it right, and far faster than two
// triangles.
bool IsUntexturedScreenRectangle(const std::vector<SDL_Vertex>& v, SDL_Texture* texture) {
  if (texture || v.size() != 6) return false;
  for (const SDL_Vertex& vertex : v)
    if (vertex.color.r != v[0].color.r || vertex.color.g != v[0].color.g || vertex.color.b != v[0].color.b ||
        vertex.color.a != v[0].color.a)
      return false;
  auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
  if (!same(v[0].position, v[3].position) || !same(v[2].position, v[4].position)) return false;
  const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
  const bool upright = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  const bool lying = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  return upright || lying;
}

}  // namespace

// SDL's software renderer looks for pairs of triangles that make an axis-aligned rectangle
// and fills those as rectangles; triangles listed (A, B, C), (A, C, D) around a shared first
// vertex, as fans are, can be taken for one when points line up exactly (a diamond's do) and
// come out wrong. Starting each triangle at its second vertex keeps the same triangles and
// winding and never looks like that.
// A true rectangle keeps its order, to be filled as one.
void SdlPainter::Submit(SDL_Texture* texture) {
  if (!IsUntexturedScreenRectangle(vertices_, texture))
    for (size_t i = 0; i + 2 < vertices_.size(); i += 3) std::rotate(&vertices_[i], &vertices_[i + 1], &vertices_[i + 3]);
  if (!vertices_.empty())
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

void SdlPainter::DrawTriangles(const Triangles& triangles, const Vec2 (&corners)[4], Color color, SDL_Texture* texture) {
  if (triangles.empty() || color.a <= 0.0f) return;
  SDL_Color c = ToSdlColor(color);
  vertices_.clear();
  vertices_.reserve(triangles.size());
  for (const ShapeVertex& v : triangles) vertices_.push_back(Vertex(MapUnitBilinear(v.p, corners), c, v.uv));
  Submit(texture);
}

void SdlPainter::DrawOutline(const Vec2 (&corners)[4], Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FPoint points[5];
  for (int i = 0; i < 5; ++i) points[i] = {corners[i % 4].x, FlipY(corners[i % 4].y)};
  SDL_RenderDrawLinesF(renderer_, points, 5);
}

void SdlPainter::FillCircle(Vec2 centre, float radius, Color color) {
  if (radius <= 0.0f || color.a <= 0.0f) return;
  SDL_Color c = ToSdlColor(color);
  if (radius < 1.5f) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{centre.x - radius, FlipY(centre.y) - radius, std::max(1.0f, radius * 2), std::max(1.0f, radius * 2)};
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  int n = std::clamp(static_cast<int>(radius), 8, 48);
  vertices_.clear();
  SDL_Vertex mid = Vertex(centre, c);
  for (int i = 0; i < n; ++i) {
    float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    vertices_.push_back(mid);
    vertices_.push_back(Vertex(centre + Vec2{std::cos(a0), std::sin(a0)} * radius, c));
    vertices_.push_back(Vertex(centre + Vec2{std::cos(a1), std::sin(a1)} * radius, c));
  }
  Submit(nullptr);
}

void SdlPainter::DrawSegment(Vec2 a, Vec2 b, float widthA, float widthB, Color ca, Color cb) {
  Vec2 d = b - a;
  float len = d.magnitude();
  if (len <= 1e-4f) return;
  Vec2 n{-d.y / len, d.x / len};
  SDL_Color sa = ToSdlColor(ca), sb = ToSdlColor(cb);
  SDL_Vertex a0 = Vertex(a + n * (widthA * 0.5f), sa), a1 = Vertex(a - n * (widthA * 0.5f), sa);
  SDL_Vertex b0 = Vertex(b + n * (widthB * 0.5f), sb), b1 = Vertex(b - n * (widthB * 0.5f), sb);
  vertices_.assign({a0, b0, b1, a0, b1, a1});
  Submit(nullptr);
}

void SdlPainter::DrawBoxYDown(float x, float y, float w, float h, Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{x, y, w, h};
  SDL_RenderDrawRectF(renderer_, &r);
}

}  // namespace engine
