#include "engine/backend/sdl/pixel_target.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr std::uint32_t kRedBlue = 0x00ff00ffu;

// Blends of one colour at one alpha. Red and blue go together in the two 16-bit halves of a
// word: a channel's s a + d (255 - a) + 128 stays below 65536, and (t + (t >> 8)) >> 8 is
// t / 255 rounded, for both halves at once.
class Blend {
 public:
  Blend(SDL_Color c)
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

}  // namespace

std::optional<PixelTarget> PixelTarget::Of(SDL_Surface* surface) {
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || !surface->format ||
      surface->format->format != SDL_PIXELFORMAT_RGB888)
    return std::nullopt;
  return PixelTarget(surface);
}

void PixelTarget::Fill(std::span<const PixelBox> boxes, SDL_Color color, const SDL_Rect* clip) const {
  if (color.a == 0) return;
  SDL_Rect area{0, 0, surface_->w, surface_->h};
  if (clip && !SDL_IntersectRect(&area, clip, &area)) return;
  const std::uint32_t opaque = SDL_MapRGB(surface_->format, color.r, color.g, color.b);
  const Blend blend(color);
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
