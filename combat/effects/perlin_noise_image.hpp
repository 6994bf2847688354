#pragma once
// A moving noise picture: a pictureWidth x pictrueHeight texture on its renderer, each pixel
// the gradient g at a Perlin noise value, recomputed every frame. The noise's scale breathes
// by 10% with the clock (sin and cos at scalespeed) and its offsets drift by scrollspeed a
// second. Meant for small pictures: every pixel is recomputed and uploaded each frame.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/world/gradient.hpp"
#include "engine/world/texture.hpp"

class PerlinNoiseImage : public engine::Component {
 public:
  int pictureWidth = 100;
  int pictrueHeight = 100;
  float xoffest = 0;
  float yoffset = 0;
  float noisescale = 20;
  float scalespeed = 0.1f;
  float scrollspeed = 1;
  engine::Gradient g;
  engine::TexturePtr noiseTex;
  std::vector<engine::Color> pix;

  // The noise at pixel (x, y) with the game clock at `time`.
  float NoiseAt(int x, int y, float time) const;

 protected:
  void Start() override;
  void Update() override;
  // Called each frame after the picture was written, before the offsets move.
  virtual void OnNoiseWritten(float /*time*/) {}
};
