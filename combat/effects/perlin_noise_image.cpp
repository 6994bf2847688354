/*
 * Start fixes the picture's size, creates the texture and hands it to the material; Update then
 * colours each pixel from NoiseAt, uploads the picture, calls the hook and moves the offsets.
 */
#include "combat/effects/perlin_noise_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/world/perlin_noise.hpp"
#include "engine/world/renderer.hpp"

float PerlinNoiseImage::NoiseAt(int x, int y, float time) const {
  const float u = static_cast<float>(x) / static_cast<float>(pictureWidth);
  const float v = static_cast<float>(y) / static_cast<float>(pictrueHeight);
  return engine::PerlinNoise(xoffest + u * noisescale * (1 + 0.1f * std::sin(time * scalespeed)),
                             yoffset + noisescale * v * (1 + 0.1f * std::cos(time * scalespeed)));
}

void PerlinNoiseImage::Start() {
  // NoiseAt divides by both sizes, so neither may be 0.
  pictureWidth = std::max(pictureWidth, 1);
  pictrueHeight = std::max(pictrueHeight, 1);
  noiseTex = std::make_shared<engine::Texture2D>(pictureWidth, pictrueHeight);
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material().SetTexture(engine::Renderer::kMainTexture, noiseTex);
  // Integer half of the width for both offsets: 100 and 101 both give 50.
  xoffest = yoffset = static_cast<float>(pictureWidth / 2);
}

void PerlinNoiseImage::Update() {
  if (!noiseTex) return;
  const float time = world().time().time;
  pix.resize(static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(pictrueHeight));
  for (int y = 0; y < pictrueHeight; ++y)
    for (int x = 0; x < pictureWidth; ++x)
      pix[static_cast<std::size_t>(y) * pictureWidth + x] = g.Evaluate(NoiseAt(x, y, time));
  noiseTex->SetPixels(pix);
  noiseTex->Apply();
  // Called before the drift, so an override that calls NoiseAt with this time gets the values just
  // drawn.
  OnNoiseWritten(time);
  const float drift = world().time().deltaTime * scrollspeed;
  xoffest += drift;
  yoffset += drift;
}
