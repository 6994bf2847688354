#include "engine/backend/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdlColor(Color c) {
  auto b = [](float f) { return static_cast<Uint8>(std::lround(Clamp01(f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An opaque colour blended over anything is itself: stored as it is, in one pass.
SDL_BlendMode BlendFor(SDL_Color c) { return c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

// An untextured pair (A, B, C), (A, C, D) of one colour whose corners line up with the pixel
// axes is a true rectangle: SDL's rectangle fill draws it right, and far faster than two
// triangles.
bool IsUntexturedScreenRectangle(const std::vector<SDL_Vertex>& v, SDL_Texture* texture) {
  if (texture || v.size() != 6) return false;
  for (const SDL_Vertex& vertex : v)
    if (!SameColor(vertex.color, v[0].color)) return false;
  auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
  if (!same(v[0].position, v[3].position) || !same(v[2].position, v[4].position)) return false;
  const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
  const bool upright = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  const bool lying = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  return upright || lying;
}

// A textured pair (A, B, C), (A, C, D) that is a rectangle on screen with A, B on one side
// and the same rectangle in the texture, not mirrored: the texture's region and the screen's.
bool TexturedRectangle(const SDL_Vertex* v, SDL_FRect& screen, SDL_FRect& region) {
  const SDL_Vertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
  auto same = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.x == q.position.x && p.position.y == q.position.y && p.tex_coord.x == q.tex_coord.x &&
           p.tex_coord.y == q.tex_coord.y;
  };
  if (!same(v[3], a) || !same(v[4], c)) return false;
  const bool upright = a.position.x == b.position.x && b.position.y == c.position.y && c.position.x == d.position.x &&
                       d.position.y == a.position.y && a.tex_coord.x == b.tex_coord.x &&
                       b.tex_coord.y == c.tex_coord.y && c.tex_coord.x == d.tex_coord.x &&
                       d.tex_coord.y == a.tex_coord.y;
  if (!upright) return false;
  const float dx = c.position.x - a.position.x, dy = c.position.y - a.position.y;
  const float du = c.tex_coord.x - a.tex_coord.x, dv = c.tex_coord.y - a.tex_coord.y;
  if (dx * du < 0 || dy * dv < 0) return false;  // mirrored
  screen = {std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y), std::fabs(dx), std::fabs(dy)};
  region = {std::min(a.tex_coord.x, c.tex_coord.x), std::min(a.tex_coord.y, c.tex_coord.y), std::fabs(du),
            std::fabs(dv)};
  return true;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(PixelTarget::Of(target)) {}

void SdlPainter::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  // Rows are whole pixels of the target: a renderer that scales the picture would stretch
  // them into gaps or overlaps, so there the triangles go as they are.
  SDL_RendererInfo info;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  fillsByRows_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 && sx == 1 && sy == 1;
}

void SdlPainter::SetClip(const Rect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    return;
  }
  int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->x + clip->width));
  int top = static_cast<int>(std::floor(FlipY(clip->y + clip->height))),
      bottom = static_cast<int>(std::ceil(FlipY(clip->y)));
  SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  // An empty clip rectangle means "no clipping" to SDL: clip to a pixel off the target instead.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = r;
}

// One opaque clear: the picture a clear to black and an opaque fill over it would give, in a
// single pass of plain stores instead of two passes, the second of them blended.
void SdlPainter::Clear(Color c) {
  SDL_Color s = ToSdlColor(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  SDL_RenderClear(renderer_);
}

SDL_Vertex SdlPainter::Vertex(Vec2 p, SDL_Color color, Vec2 uv) const {
  return SDL_Vertex{SDL_FPoint{p.x, FlipY(p.y)}, color, SDL_FPoint{uv.x, uv.y}};
}

void SdlPainter::Submit(SDL_Texture* texture, SDL_Color color, bool uniform) {
  if (!texture && uniform && fillsByRows_)
    FillRows(color);
  else if (!texture || !CopyRectangles(texture, color))
    SubmitGeometry(texture);
  vertices_.clear();
}

// SDL's software renderer looks for pairs of triangles that make an axis-aligned rectangle
// and fills those as rectangles; triangles listed (A, B, C), (A, C, D) around a shared first
// vertex, as fans are, can be taken for one when points line up exactly (a diamond's do) and
// come out wrong. Starting each triangle at its second vertex keeps the same triangles and
// winding and never looks like that.
// A true rectangle keeps its order, to be filled as one.
void SdlPainter::SubmitGeometry(SDL_Texture* texture) {
  if (!IsUntexturedScreenRectangle(vertices_, texture))
    for (size_t i = 0; i + 2 < vertices_.size(); i += 3)
      std::rotate(&vertices_[i], &vertices_[i + 1], &vertices_[i + 3]);
  if (!vertices_.empty())
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlPainter::FillRows(SDL_Color color) {
  rows_.Begin(width_, height_);
  auto at = [&](size_t k) { return Vec2{vertices_[k].position.x, vertices_[k].position.y}; };
  for (size_t i = 0; i + 2 < vertices_.size(); i += 3) rows_.AddTriangle(at(i), at(i + 1), at(i + 2));
  FillBoxes(rows_.Join(), color);
}

void SdlPainter::FillBoxes(std::span<const PixelBox> boxes, SDL_Color color) {
  if (boxes.empty()) return;
  if (target_) {
    SDL_RenderFlush(renderer_);  // what SDL still holds goes first
    target_->Fill(boxes, color, clip_ ? &*clip_ : nullptr);
    return;
  }
  rects_.clear();
  for (const PixelBox& b : boxes) rects_.push_back({b.x, b.y, b.width, b.height});
  SDL_SetRenderDrawBlendMode(renderer_, BlendFor(color));
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Every pair a rectangle in screen and texture alike: each copied as a rectangle, tinted by
// the texture's colour and alpha modulation (set back to none after). False, nothing drawn,
// when any pair is not.
bool SdlPainter::CopyRectangles(SDL_Texture* texture, SDL_Color color) {
  if (vertices_.empty() || vertices_.size() % 6 != 0) return false;
  for (const SDL_Vertex& v : vertices_)
    if (!SameColor(v.color, color)) return false;
  SDL_FRect screen, region;
  for (size_t i = 0; i < vertices_.size(); i += 6)
    if (!TexturedRectangle(&vertices_[i], screen, region)) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  for (size_t i = 0; i < vertices_.size(); i += 6) {
    TexturedRectangle(&vertices_[i], screen, region);
    const int x0 = static_cast<int>(std::lround(region.x * static_cast<float>(tw)));
    const int y0 = static_cast<int>(std::lround(region.y * static_cast<float>(th)));
    const int x1 = static_cast<int>(std::lround((region.x + region.w) * static_cast<float>(tw)));
    const int y1 = static_cast<int>(std::lround((region.y + region.h) * static_cast<float>(th)));
    const SDL_Rect texels{x0, y0, x1 - x0, y1 - y0};
    if (texels.w > 0 && texels.h > 0 && screen.w > 0 && screen.h > 0)
      SDL_RenderCopyF(renderer_, texture, &texels, &screen);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SdlPainter::DrawTriangles(const Triangles& triangles, const Vec2 (&corners)[4], Color color,
                               SDL_Texture* texture) {
  if (triangles.empty() || color.a <= 0.0f) return;
  SDL_Color c = ToSdlColor(color);
  vertices_.clear();
  vertices_.reserve(triangles.size());
  for (const ShapeVertex& v : triangles) vertices_.push_back(Vertex(MapUnitBilinear(v.p, corners), c, v.uv));
  Submit(texture, c, true);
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
  Submit(nullptr, c, true);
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
  Submit(nullptr, sa, SameColor(sa, sb));
}

void SdlPainter::DrawVerticalGradient(float top, float bottom, Color topColor, Color bottomColor) {
  if (!fillsByRows_) {
    DrawSegment({static_cast<float>(width_) * 0.5f, top}, {static_cast<float>(width_) * 0.5f, bottom},
                static_cast<float>(width_), static_cast<float>(width_), topColor, bottomColor);
    return;
  }
  // Each row in the colour at its centre; rows of the same colour filled as one box.
  const float from = FlipY(top), to = FlipY(bottom);
  if (!(to > from)) return;
  const int first = FirstPixelFrom(from, height_), end = FirstPixelFrom(to, height_);
  PixelBox box{0, first, width_, 0};
  SDL_Color boxColor{};
  for (int y = first; y < end; ++y) {
    const float t = Clamp01((static_cast<float>(y) + 0.5f - from) / (to - from));
    const SDL_Color c = ToSdlColor(Lerp(topColor, bottomColor, t));
    if (box.height > 0 && !SameColor(c, boxColor)) {
      FillBoxes({&box, 1}, boxColor);
      box = {0, y, width_, 0};
    }
    boxColor = c;
    ++box.height;
  }
  if (box.height > 0) FillBoxes({&box, 1}, boxColor);
}

void SdlPainter::DrawBoxYDown(float x, float y, float w, float h, Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{x, y, w, h};
  SDL_RenderDrawRectF(renderer_, &r);
}

void SdlPainter::BlendImageYDown(const SDL_Surface* image, float x, float y, SDL_Color modulate) {
  if (!target_) return;
  SDL_RenderFlush(renderer_);
  // Whole pixels as SDL places a copy: the corner's coordinates cut to integers.
  target_->Blend(image, static_cast<int>(x), static_cast<int>(y), modulate, clip_ ? &*clip_ : nullptr);
}

}  // namespace engine
