#pragma once
// The noise picture as a field of blocks as well: a pictrueHeight x pictureWidth grid of
// half-size cubes below the object, `offset` apart and centred along z, each as tall as
// v x 10 + 3 for the noise v of its pixel (column j is x, row i is y).
#include <vector>

#include "combat/effects/perlin_noise_image.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

class PerlinNoisemodle : public PerlinNoiseImage {
 public:
  float offset = 0.25f;
  std::vector<std::vector<engine::Handle<engine::Transform>>> objlist;  // [row i][column j]

 protected:
  void Start() override;
  void OnNoiseWritten(float time) override;
};
