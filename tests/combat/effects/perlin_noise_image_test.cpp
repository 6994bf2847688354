// The noise picture: each pixel is the gradient at the noise of its place, with the scale
// breathing on the clock and the offsets drifting; the texture is the renderer's main one.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/effects/perlin_noise_image.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/perlin_noise.hpp"
#include "engine/world/renderer.hpp"

namespace {

constexpr float kByte = 0.5f / 255 + 1e-5f;  // the texture keeps 8 bits a channel

// The picture's value at pixel (x, y) written out in full.
float Expected(int x, int y, int w, int h, float offset, float scale, float scaleSpeed, float time) {
  return engine::PerlinNoise(offset + (float(x) / float(w)) * scale * (1 + 0.1f * std::sin(time * scaleSpeed)),
                             offset + scale * (float(y) / float(h)) * (1 + 0.1f * std::cos(time * scaleSpeed)));
}

TEST(NoisePicture, EachPixelIsTheGradientAtItsNoise) {
  engine::testing::Driver d;
  engine::GameObject* sky = d.world().CreateGameObject("sky");
  auto* renderer = sky->AddComponent<engine::Renderer>();
  auto* noise = sky->AddComponent<PerlinNoiseImage>();
  noise->pictureWidth = 5;
  noise->pictrueHeight = 3;
  noise->scalespeed = 2;
  noise->scrollspeed = 0.5f;
  noise->g = engine::Gradient::Between({0, 0, 0, 1}, {1, 1, 1, 1});  // red channel = value

  const struct {
    float time, offset;  // the clock of the frame and the offsets it drew with
  } frames[] = {{0.25f, 2}, {0.5f, 2.125f}, {0.75f, 2.25f}};  // 5 / 2 is 2, then + 0.25 x 0.5 a frame
  for (const auto& f : frames) {
    d.world().Frame(0.25);
    ASSERT_TRUE(noise->noiseTex);
    EXPECT_EQ(renderer->material().GetTexture(engine::Renderer::kMainTexture), noise->noiseTex);
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {1, 2}, {3, 1}}) {
      const float v = Expected(x, y, 5, 3, f.offset, 20, 2, f.time);
      EXPECT_NEAR(noise->noiseTex->GetPixel(x, y).r, v, kByte) << "pixel " << x << "," << y << " at " << f.time;
      EXPECT_NEAR(noise->pix[static_cast<std::size_t>(y * 5 + x)].r, v, 1e-6f);
    }
  }
  EXPECT_EQ(noise->noiseTex->appliedCount, 3u) << "uploaded every frame";
  EXPECT_FLOAT_EQ(noise->xoffest, 2.375f);
  EXPECT_FLOAT_EQ(noise->yoffset, 2.375f);
}

TEST(NoisePicture, WithoutARendererItStillComputesAndASizeBelowOneIsOnePixel) {
  engine::testing::Driver d;
  auto* noise = d.world().CreateGameObject("loose")->AddComponent<PerlinNoiseImage>();
  noise->pictureWidth = 0;
  noise->pictrueHeight = -4;
  d.Frames(2);
  ASSERT_TRUE(noise->noiseTex);
  EXPECT_EQ(noise->noiseTex->width, 1);
  EXPECT_EQ(noise->noiseTex->height, 1);
  EXPECT_EQ(noise->pix.size(), 1u);
}

}  // namespace
