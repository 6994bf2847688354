#pragma once
// Full-screen image effects run on the CPU. An ImageEffect sits on a camera's object; after
// the camera drew a frame, RunImageEffects hands the frame to each enabled effect there, in
// component order, as the source of its OnRenderImage, and the effect writes its destination
// (through Blit and temporary textures), which becomes the next one's source.
//
// Shaders are names. The passes of a shader are CPU functions registered in the world's
// ShaderPasses; a shader without registered passes is not usable, and Blit through a pass
// that is not registered copies the source, resampled to the destination's size.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/world/material.hpp"
#include "engine/world/texture.hpp"

namespace engine {

class GameObject;
class World;

class ShaderPasses {
 public:
  using Pass = std::function<void(const Texture2D& source, Texture2D& destination, const Material& material)>;

  void Register(std::string shader, int pass, Pass run) { passes_[std::move(shader)][pass] = std::move(run); }
  const Pass* Find(std::string_view shader, int pass) const;
  bool Knows(std::string_view shader) const;

 private:
  std::map<std::string, std::map<int, Pass>, std::less<>> passes_;
};

// The world's pool of temporary render targets: a released texture of the same size and
// filter is handed out again. `liveCount` counts those taken and not yet released.
class RenderTextures {
 public:
  TexturePtr GetTemporary(int width, int height, FilterMode filter = FilterMode::Bilinear);
  void ReleaseTemporary(const TexturePtr& texture);
  int liveCount() const { return static_cast<int>(live_.size()); }

 private:
  std::vector<TexturePtr> live_, free_;
};

// Source into destination through pass `pass` of the material's shader; a copy, resampled to
// the destination's size, when there is no material or the pass is not registered.
void Blit(World& world, const Texture2D& source, Texture2D& destination, const Material* material = nullptr,
          int pass = -1);

class ImageEffect : public Component {
 public:
  // Both are whole textures: the source may be handed on to a shader as a texture.
  virtual void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) = 0;

 protected:
  // The material of `shader`, made into `material` on first use; null when the shader is not
  // usable (no name, or no passes registered), with one warning per effect.
  Material* CheckShaderAndCreateMaterial(const std::string& shader, MaterialPtr& material);

 private:
  bool warned_ = false;
};

// The camera object's enabled image effects applied to `frame` in order.
void RunImageEffects(GameObject& camera, const TexturePtr& frame);

}  // namespace engine
