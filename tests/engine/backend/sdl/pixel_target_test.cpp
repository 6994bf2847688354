// Boxes and images filled straight into a surface's pixels: opaque colours stored as they
// are, others blended with the rounding the formula gives, only inside the clip and the
// surface, and only on the one kind of surface it knows.
#include "engine/backend/sdl/pixel_target.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace engine {
namespace {

class PixelTargetTest : public ::testing::Test {
 protected:
  PixelTargetTest() : surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~PixelTargetTest() override { SDL_FreeSurface(surface_); }

  void Paint(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, r, g, b));
  }
  SDL_Color At(int x, int y) const {
    SDL_Color c{0, 0, 0, 255};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], surface_->format, &c.r, &c.g, &c.b);
    return c;
  }

  SDL_Surface* surface_;
};

int Blended(int src, int dst, int alpha) {
  return static_cast<int>(std::lround((src * alpha + dst * (255 - alpha)) / 255.0));
}

TEST_F(PixelTargetTest, ColoursAreStoredOrBlendedRounded) {
  struct Case {
    SDL_Color colour, under;
  };
  const std::vector<Case> cases = {
      {{200, 100, 50, 255}, {1, 2, 3, 255}},   // opaque: stored
      {{255, 255, 255, 128}, {0, 0, 0, 255}},  // half white over black
      {{0, 0, 0, 1}, {255, 255, 255, 255}},    // all but invisible
      {{10, 250, 129, 254}, {250, 10, 127, 255}}, {{37, 180, 90, 77}, {120, 60, 240, 255}},
  };
  for (const Case& c : cases) {
    Paint(c.under.r, c.under.g, c.under.b);
    std::optional<PixelTarget> target = PixelTarget::Of(surface_);
    ASSERT_TRUE(target);
    const PixelBox box{2, 1, 5, 3};
    target->Fill({&box, 1}, c.colour, nullptr);
    const SDL_Color in = At(4, 2), out = At(8, 2);
    EXPECT_EQ(in.r, Blended(c.colour.r, c.under.r, c.colour.a));
    EXPECT_EQ(in.g, Blended(c.colour.g, c.under.g, c.colour.a));
    EXPECT_EQ(in.b, Blended(c.colour.b, c.under.b, c.colour.a));
    EXPECT_EQ(out.r, c.under.r) << "outside the box";
  }
}

TEST_F(PixelTargetTest, FillsStayInsideTheClipAndTheSurface) {
  Paint(0, 0, 0);
  std::optional<PixelTarget> target = PixelTarget::Of(surface_);
  ASSERT_TRUE(target);
  const PixelBox boxes[] = {{-5, -5, 30, 30}};
  const SDL_Rect clip{3, 2, 4, 5};
  target->Fill(boxes, {255, 0, 0, 255}, &clip);
  int red = 0;
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) {
      const bool inClip = x >= 3 && x < 7 && y >= 2 && y < 7;
      EXPECT_EQ(At(x, y).r, inClip ? 255 : 0) << x << ", " << y;
      red += At(x, y).r == 255;
    }
  EXPECT_EQ(red, 20);
  // A box running off the surface without a clip is cut at its edges.
  target->Fill(boxes, {0, 255, 0, 255}, nullptr);
  EXPECT_EQ(At(0, 0).g, 255);
  EXPECT_EQ(At(15, 7).g, 255);
}

TEST_F(PixelTargetTest, ImagesBlendPixelByPixelTimesTheirModulation) {
  // Three pixels in a row: transparent red, half-covering white (a text run's edge), opaque
  // green; drawn at (4, 3) over grey, cut by a clip that leaves out the third.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<std::uint32_t*>(image->pixels);
  pixels[0] = 0x00ff0000u, pixels[1] = 0x80ffffffu, pixels[2] = 0xff00ff00u;
  struct Case {
    SDL_Color modulate;
    const SDL_Rect* clip;
  };
  const SDL_Rect twoColumns{0, 0, 6, 8};
  for (const Case& c : {Case{{255, 255, 255, 255}, nullptr}, Case{{200, 40, 90, 128}, &twoColumns}}) {
    Paint(100, 100, 100);
    std::optional<PixelTarget> target = PixelTarget::Of(surface_);
    ASSERT_TRUE(target);
    target->Blend(image, 4, 3, c.modulate, c.clip);
    auto expect = [&](int x, std::uint32_t argb) {
      const int a = static_cast<int>(std::lround((argb >> 24) * c.modulate.a / 255.0));
      auto channel = [&](int shift, int m) {
        return static_cast<int>(std::lround(((argb >> shift) & 0xff) * m / 255.0));
      };
      const SDL_Color seen = At(x, 3);
      EXPECT_NEAR(seen.r, Blended(channel(16, c.modulate.r), 100, a), 1) << "column " << x;
      EXPECT_NEAR(seen.g, Blended(channel(8, c.modulate.g), 100, a), 1) << "column " << x;
      EXPECT_NEAR(seen.b, Blended(channel(0, c.modulate.b), 100, a), 1) << "column " << x;
    };
    expect(4, pixels[0]);
    expect(5, pixels[1]);
    if (c.clip)
      EXPECT_EQ(At(6, 3).g, 100) << "clipped away";
    else
      expect(6, pixels[2]);
    EXPECT_EQ(At(5, 2).r, 100) << "above the image";
  }
  SDL_FreeSurface(image);
}

TEST_F(PixelTargetTest, OnlyUnlockedXrgbSurfacesAreWritten) {
  EXPECT_TRUE(PixelTarget::Of(surface_));
  EXPECT_FALSE(PixelTarget::Of(nullptr));
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Surface* rgb24 = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
  EXPECT_FALSE(PixelTarget::Of(rgba));
  EXPECT_FALSE(PixelTarget::Of(rgb24));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(rgb24);
}

}  // namespace
}  // namespace engine
