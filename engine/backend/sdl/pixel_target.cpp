#include "engine/backend/sdl/pixel_target.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr std::uint32_t kRedBlue = 0x00ff00ffu;

// Blends of one colour at one alpha. Red and blue go together in the two 16-bit halves of a
// word: a channel's s a + d (255 - a) + 128 stays below 65536, and (t + (t >> 8)) >> 8 is
// t / 255 rounded, for both halves at once.
class ColourBlend {
 public:
  ColourBlend(SDL_Color c)
      : keep_(255u - c.a),
        redBlue_(((static_cast<std::uint32_t>(c.r) * c.a) << 16 | static_cast<std::uint32_t>(c.b) * c.a) + 0x00800080u),
        green_(static_cast<std::uint32_t>(c.g) * c.a + 128u) {}

  std::uint32_t operator()(std::uint32_t d) const {
    std::uint32_t rb = (d & kRedBlue) * keep_ + redBlue_;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    std::uint32_t g = ((d >> 8) & 0xffu) * keep_ + green_;
    g = ((g + (g >> 8)) >> 8) & 0xffu;
    return (d & 0xff000000u) | rb | (g << 8);
  }

 private:
  std::uint32_t keep_, redBlue_, green_;
};

// x y / 255, rounded, for bytes.
std::uint32_t Times(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128u;
  return (t + (t >> 8)) >> 8;
}

// One channel of `src` at alpha `a` over `dst`, rounded as the boxes' blend rounds.
std::uint32_t Mix(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
  const std::uint32_t t = src * a + dst * (255u - a) + 128u;
  return (t + (t >> 8)) >> 8;
}

// The part of the rectangle inside the surface and the clip; false when none is.
bool Visible(const SDL_Surface* surface, const SDL_Rect* clip, SDL_Rect& rect) {
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  return SDL_IntersectRect(&rect, &whole, &rect) && (!clip || SDL_IntersectRect(&rect, clip, &rect));
}

}  // namespace

std::optional<PixelTarget> PixelTarget::Of(SDL_Surface* surface) {
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || !surface->format ||
      surface->format->format != SDL_PIXELFORMAT_RGB888)
    return std::nullopt;
  return PixelTarget(surface);
}

namespace {

// One row of an image blended: no test per pixel (a transparent one mixes back to what is
// there), so the loop vectorises. `Plain`: the modulation leaves the image's colours alone.
template <bool Plain>
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count, SDL_Color m) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = from[i], d = to[i];
    const std::uint32_t a = Times(s >> 24, m.a);
    std::uint32_t r = (s >> 16) & 0xffu, g = (s >> 8) & 0xffu, b = s & 0xffu;
    if constexpr (!Plain) r = Times(r, m.r), g = Times(g, m.g), b = Times(b, m.b);
    to[i] = (d & 0xff000000u) | Mix(r, (d >> 16) & 0xffu, a) << 16 | Mix(g, (d >> 8) & 0xffu, a) << 8 |
            Mix(b, d & 0xffu, a);
  }
}

}  // namespace

void PixelTarget::Blend(const SDL_Surface* image, int x, int y, SDL_Color modulate, const SDL_Rect* clip) const {
  if (!image || !image->pixels || !image->format || image->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      modulate.a == 0)
    return;
  SDL_Rect area{x, y, image->w, image->h};
  if (!Visible(surface_, clip, area)) return;
  const bool plain = modulate.r == 255 && modulate.g == 255 && modulate.b == 255;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image->pixels) +
                                                              static_cast<std::ptrdiff_t>(row - y) * image->pitch) +
                       (area.x - x);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                static_cast<std::ptrdiff_t>(row) * surface_->pitch) +
               area.x;
    if (plain)
      BlendRow<true>(from, to, area.w, modulate);
    else
      BlendRow<false>(from, to, area.w, modulate);
  }
}

void PixelTarget::Fill(std::span<const PixelBox> boxes, SDL_Color color, const SDL_Rect* clip) const {
  if (color.a == 0) return;
  SDL_Rect area{0, 0, surface_->w, surface_->h};
  if (!Visible(surface_, clip, area)) return;
  const std::uint32_t opaque = SDL_MapRGB(surface_->format, color.r, color.g, color.b);
  const ColourBlend blend(color);
  auto* base = static_cast<std::uint8_t*>(surface_->pixels);
  for (const PixelBox& b : boxes) {
    const int x0 = std::max(b.x, area.x), x1 = std::min(b.x + b.width, area.x + area.w);
    const int y0 = std::max(b.y, area.y), y1 = std::min(b.y + b.height, area.y + area.h);
    if (x1 <= x0) continue;
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch) + x0;
      if (color.a == 255)
        std::fill_n(row, x1 - x0, opaque);
      else
        for (int x = 0; x < x1 - x0; ++x) row[x] = blend(row[x]);
    }
  }
}

}  // namespace engine
