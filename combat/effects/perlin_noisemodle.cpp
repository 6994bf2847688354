/*
 * Start builds one cube for each pixel after the base has set up the picture, and the hook then
 * stretches the cubes each frame with the noise the picture was drawn from.
 */
#include "combat/effects/perlin_noisemodle.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/world/renderer.hpp"

namespace {

constexpr float kCubeScale = 0.5f;
constexpr float kHeightPerNoise = 10;
constexpr float kBaseHeight = 3;

}  // namespace

void PerlinNoisemodle::Start() {
  // Must come first: it raises the sizes to at least 1, and the grid is built from them.
  PerlinNoiseImage::Start();
  // With 100 rows at 0.25 apart, d is -12.5 and z runs from -12.5 to 12.25.
  const float d = -offset * static_cast<float>(pictrueHeight) * 0.5f;
  objlist.assign(static_cast<std::size_t>(pictrueHeight), {});
  for (int i = 0; i < pictrueHeight; ++i)
    for (int j = 0; j < pictureWidth; ++j) {
      engine::GameObject* cube = world().CreateGameObject("Cube", transform());
      cube->AddComponent<engine::Renderer>()->model = "Cube";
      engine::Transform* t = cube->transform();
      t->SetLocalScale({kCubeScale, kCubeScale, kCubeScale});
      t->SetLocalPosition({offset * static_cast<float>(j) + d, 0, offset * static_cast<float>(i) + d});
      objlist[static_cast<std::size_t>(i)].push_back(t);
    }
}

void PerlinNoisemodle::OnNoiseWritten(float time) {
  for (int i = 0; i < static_cast<int>(objlist.size()); ++i)
    for (int j = 0; j < static_cast<int>(objlist[static_cast<std::size_t>(i)].size()); ++j) {
      engine::Transform* t = objlist[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get();
      if (!t) continue;
      const engine::Vec3 scale = t->localScale();
      // Noise 0.5 gives a height of 8.
      t->SetLocalScale({scale.x, NoiseAt(j, i, time) * kHeightPerNoise + kBaseHeight, scale.z});
    }
}
