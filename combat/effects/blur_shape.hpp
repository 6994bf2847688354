#pragma once
// A blur through a mask, as a full-screen image effect: the frame is shrunk by downSample,
// blurred `iterations` times with a growing spread (passes 0 and 1 of the shader), and
// blended back over the sharp frame where scopeTexture allows (pass 2).
#include <string>

#include "engine/world/image_effect.hpp"
#include "engine/world/material.hpp"
#include "engine/world/texture.hpp"

class BlurShape : public engine::ImageEffect {
 public:
  std::string blurShapeShader;
  engine::MaterialPtr BblurShapeMaterial;
  int iterations = 3;
  float blurSpread = 0.6f;
  int downSample = 2;
  engine::TexturePtr scopeTexture;

  void OnRenderImage(const engine::TexturePtr& source, const engine::TexturePtr& destination) override;
};
