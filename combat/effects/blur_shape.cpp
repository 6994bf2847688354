/*
 * Shrinks the frame into a pooled buffer, blurs it there in two passes a round, and blends it with
 * the sharp source into the destination. Without a material the frame is copied through unchanged.
 */
#include "combat/effects/blur_shape.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

void BlurShape::OnRenderImage(const engine::TexturePtr& source, const engine::TexturePtr& destination) {
  engine::Material* material = CheckShaderAndCreateMaterial(blurShapeShader, BblurShapeMaterial);
  if (!material) {
    engine::Blit(world(), *source, *destination);
    return;
  }
  engine::RenderTextures& pool = world().Get<engine::RenderTextures>();
  // A down-sample below 1 would divide by zero: such a value draws at full size.
  const int divisor = std::max(downSample, 1);
  engine::TexturePtr buffer = pool.GetTemporary(source->width / divisor, source->height / divisor, engine::FilterMode::Bilinear);
  engine::Blit(world(), *source, *buffer);
  for (int i = 0; i < iterations; ++i) {
    // With a spread of 0.6 the rounds use sizes 1, 1.6 and 2.2.
    material->properties.SetFloat("_BlurSize", blurSpread * static_cast<float>(i) + 1);
    engine::TexturePtr across = pool.GetTemporary(buffer->width, buffer->height);
    engine::Blit(world(), *buffer, *across, material, 0);
    // Each buffer goes back to the pool once it has been read, so a round holds no more than two
    // at a time.
    pool.ReleaseTemporary(buffer);
    buffer = pool.GetTemporary(across->width, across->height);
    engine::Blit(world(), *across, *buffer, material, 1);
    pool.ReleaseTemporary(across);
  }
  material->properties.SetTexture("_ScopeTexture", scopeTexture);
  material->properties.SetTexture("_OriginTexture", source);
  engine::Blit(world(), *buffer, *destination, material, 2);
  pool.ReleaseTemporary(buffer);
}
