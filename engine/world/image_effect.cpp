/*
 * Runs a camera's image effects one after another on a CPU frame, with a pool for temporary
 * textures and a table from shader name and pass number to a function. RunImageEffects takes a
 * target from the pool, lets the effect fill it, copies the pixels back into the frame and returns
 * the target, so an effect reads the result of the one before. Blit is the link to the table: it
 * looks up the material's pass and runs it.
 */
#include "engine/world/image_effect.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

const ShaderPasses::Pass* ShaderPasses::Find(std::string_view shader, int pass) const {
  auto it = passes_.find(shader);
  if (it == passes_.end()) return nullptr;
  auto run = it->second.find(pass);
  // Points into the map, whose entries do not move when other passes are registered.
  return run == it->second.end() ? nullptr : &run->second;
}

bool ShaderPasses::Knows(std::string_view shader) const { return passes_.find(shader) != passes_.end(); }

TexturePtr RenderTextures::GetTemporary(int width, int height, FilterMode filter) {
  // Repeated halving can reach 0, which becomes a 1 pixel side here.
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto reusable = std::find_if(free_.begin(), free_.end(), [&](const TexturePtr& t) {
    return t->width == width && t->height == height && t->filterMode == filter;
  });
  TexturePtr texture;
  if (reusable != free_.end()) {
    // A reused texture still holds its earlier pixels, so the taker has to write whatever it will
    // read.
    texture = *reusable;
    free_.erase(reusable);
  } else {
    texture = std::make_shared<Texture2D>(width, height);
    texture->filterMode = filter;
  }
  live_.push_back(texture);
  return texture;
}

void RenderTextures::ReleaseTemporary(const TexturePtr& texture) {
  auto it = std::find(live_.begin(), live_.end(), texture);
  if (it == live_.end()) return;  // not one of ours, or released twice
  // Copied before the erase, which invalidates the iterator.
  free_.push_back(*it);
  live_.erase(it);
}

void Blit(World& world, const Texture2D& source, Texture2D& destination, const Material* material, int pass) {
  const ShaderPasses* passes = world.TryGet<ShaderPasses>();
  const ShaderPasses::Pass* run = material && passes ? passes->Find(material->shader, pass) : nullptr;
  if (run) {
    (*run)(source, destination, *material);
  } else if (&source != &destination) {
    // Skipped when both are the same texture, which already holds the picture.
    ResampleInto(source, destination);
  }
  destination.Apply();
}

Material* ImageEffect::CheckShaderAndCreateMaterial(const std::string& shader, MaterialPtr& material) {
  const ShaderPasses* passes = world().TryGet<ShaderPasses>();
  if (shader.empty() || !passes || !passes->Knows(shader)) {
    if (!warned_)
      world().log().EngineWarning("image effect on " + gameObject()->name() + ": shader \"" + shader +
                            "\" is not available; the picture passes unchanged");
    warned_ = true;
    return nullptr;
  }
  // Kept between calls while the shader name stays the same, so values set on the material last; a
  // new name replaces it.
  if (!material || material->shader != shader) material = std::make_shared<Material>(Material{shader, shader, {}});
  return material.get();
}

void RunImageEffects(GameObject& camera, const TexturePtr& frame) {
  if (!frame || frame->empty()) return;
  RenderTextures& pool = camera.world().Get<RenderTextures>();
  for (ImageEffect* effect : camera.GetComponents<ImageEffect>()) {
    if (!effect->isActiveAndEnabled()) continue;
    TexturePtr out = pool.GetTemporary(frame->width, frame->height);
    effect->OnRenderImage(frame, out);
    // Copied into the caller's texture, because the caller holds that one and would not see
    // another put in its place.
    frame->pixels = out->pixels;
    frame->Apply();
    pool.ReleaseTemporary(out);
  }
}

}  // namespace engine
