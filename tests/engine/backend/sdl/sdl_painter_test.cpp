// The painter on SDL's software renderer: shapes filled by rows look the same whether they go
// through SDL's rectangle fill or straight into the surface, a translucent shape cut into
// many triangles blends each pixel once, and textured rectangles come out upright.
#include "engine/backend/sdl/sdl_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {
namespace {

constexpr int kSide = 96;

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SdlPainter painter;

  explicit Canvas(bool straightIntoPixels) : painter(renderer, straightIntoPixels ? surface : nullptr) {
    painter.Begin(kSide, kSide);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color At(int x, int yFromTop) {
    SDL_RenderFlush(renderer);
    SDL_Color c{0, 0, 0, 255};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + yFromTop * surface->pitch;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &c.r, &c.g, &c.b);
    return c;
  }
};

int Distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
// SDL's own blend truncates where the painter's rounds: a channel or two apart a layer.
int ChannelGap(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

const Vec2 kWhole[4] = {{8, 8}, {8, 88}, {88, 88}, {88, 8}};

TEST(SdlPainter, RowsFillTheSameStraightIntoThePixelsAsThroughSdl) {
  struct Case {
    std::string name;
    std::function<void(SdlPainter&)> draw;
  };
  const std::vector<Case> cases = {
      {"an opaque diamond",
       [](SdlPainter& p) {
         p.DrawTriangles(ShapeTriangles(PlaceholderShape::Diamond, {80, 80}), kWhole, {0.9f, 0.2f, 0.1f, 1});
       }},
      {"a translucent round rectangle",
       [](SdlPainter& p) {
         p.DrawTriangles(ShapeTriangles(PlaceholderShape::RoundRect, {80, 80}), kWhole, {0.2f, 0.6f, 1, 0.45f});
       }},
      {"a star over a circle",
       [](SdlPainter& p) {
         p.FillCircle({48, 48}, 30, {1, 1, 0, 0.7f});
         p.DrawTriangles(ShapeTriangles(PlaceholderShape::Star, {80, 80}), kWhole, {0, 0.3f, 0.3f, 0.5f});
       }},
      {"a gradient and a band",
       [](SdlPainter& p) {
         p.DrawVerticalGradient(90, 10, {1, 0, 0, 1}, {0, 0, 1, 1});
         p.DrawSegment({10, 20}, {80, 70}, 9, 9, {1, 1, 1, 0.6f}, {1, 1, 1, 0.6f});
       }},
      {"a clipped circle",
       [](SdlPainter& p) {
         const Rect clip{20, 30, 40, 25};
         p.SetClip(&clip);
         p.FillCircle({48, 48}, 35, {0.3f, 0.9f, 0.3f, 0.8f});
       }},
  };
  for (const Case& c : cases) {
    Canvas sdl(false), direct(true);
    for (Canvas* canvas : {&sdl, &direct}) {
      canvas->painter.Clear({0.1f, 0.1f, 0.15f, 1});
      c.draw(canvas->painter);
    }
    int unlike = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) unlike += ChannelGap(sdl.At(x, y), direct.At(x, y)) > 4;
    EXPECT_EQ(unlike, 0) << c.name;
  }
}

TEST(SdlPainter, ATranslucentShapeOfManySlicesBlendsEachPixelOnce) {
  for (bool direct : {false, true}) {
    Canvas canvas(direct);
    canvas.painter.Clear({0, 0, 0, 1});
    canvas.painter.DrawTriangles(ShapeTriangles(PlaceholderShape::Circle, {80, 80}), kWhole, {1, 1, 1, 0.5f});
    // Inside the rim every pixel is one blend of white over black: no spoke shows darker or lighter.
    const SDL_Color once = canvas.At(48, 48);
    EXPECT_NEAR(once.r, 128, 1);
    int seams = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const float dx = x + 0.5f - 48, dy = y + 0.5f - 48;
        if (dx * dx + dy * dy < 37 * 37) seams += Distance(canvas.At(x, y), once) != 0;
      }
    EXPECT_EQ(seams, 0) << (direct ? "straight into the pixels" : "through SDL");
  }
}

TEST(SdlPainter, TexturedRectanglesComeOutUprightAndCutToTheirRegion) {
  Canvas canvas(true);
  // 8 x 8 texels in quarters, from the top: red, green / blue, white.
  std::uint32_t texels[64];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      texels[y * 8 + x] = y < 4 ? (x < 4 ? 0xffff0000u : 0xff00ff00u) : (x < 4 ? 0xff0000ffu : 0xffffffffu);
  SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  ASSERT_NE(texture, nullptr);
  SDL_UpdateTexture(texture, nullptr, texels, 32);
  canvas.painter.Clear({0, 0, 0, 1});
  canvas.painter.DrawTriangles(TexturedQuad({0, 0, 1, 1}), kWhole, {1, 1, 1, 1}, texture);
  // Engine corners are y up: the texture's top row is at the top of the picture.
  const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  EXPECT_LE(Distance(canvas.At(20, 20), red), 3);
  EXPECT_LE(Distance(canvas.At(76, 20), green), 3);
  EXPECT_LE(Distance(canvas.At(20, 76), blue), 3);
  EXPECT_LE(Distance(canvas.At(76, 76), white), 3);
  EXPECT_LE(Distance(canvas.At(4, 4), {0, 0, 0, 255}), 3) << "outside the quad";

  // The right half of the texture, tinted half grey, over the whole quad: green above white.
  canvas.painter.Clear({0, 0, 0, 1});
  canvas.painter.DrawTriangles(TexturedQuad({0.5f, 0, 0.5f, 1}), kWhole, {0.5f, 0.5f, 0.5f, 1}, texture);
  EXPECT_LE(Distance(canvas.At(20, 20), {0, 128, 0, 255}), 3);
  EXPECT_LE(Distance(canvas.At(76, 76), {128, 128, 128, 255}), 3);
  // A mirrored region is no rectangle to copy; it is drawn as triangles, mirrored.
  canvas.painter.Clear({0, 0, 0, 1});
  canvas.painter.DrawTriangles(TexturedQuad({1, 0, -1, 1}), kWhole, {1, 1, 1, 1}, texture);
  EXPECT_LE(Distance(canvas.At(20, 20), green), 3);
  EXPECT_LE(Distance(canvas.At(76, 20), red), 3);
  // Turned a quarter round, neither: the texture's top-left corner at the top.
  canvas.painter.Clear({0, 0, 0, 1});
  const Vec2 turned[4] = {{8, 48}, {48, 88}, {88, 48}, {48, 8}};
  canvas.painter.DrawTriangles(TexturedQuad({0, 0, 1, 1}), turned, {1, 1, 1, 1}, texture);
  EXPECT_LE(Distance(canvas.At(48, 30), red), 3);
  EXPECT_LE(Distance(canvas.At(66, 48), green), 3);
  EXPECT_LE(Distance(canvas.At(30, 48), blue), 3);
  EXPECT_LE(Distance(canvas.At(48, 66), white), 3);
  SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace engine
