#pragma once
// Named shader inputs set on one renderer without touching the shared material: colours,
// floats, vectors, texture offsets and textures. A name that was never set reads as the
// type's zero (black and transparent for colours, no texture); Has* tells the two apart.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/world/texture.hpp"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }
  void SetTextureOffset(std::string_view name, Vec2 value) { textureOffsets_[std::string(name)] = value; }
  void SetTexture(std::string_view name, TexturePtr texture) { textures_[std::string(name)] = std::move(texture); }

  Color GetColor(std::string_view name) const { return Read(colors_, name, Color::clear()); }
  float GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }
  Vec4 GetVector(std::string_view name) const { return Read(vectors_, name, Vec4{}); }
  Vec2 GetTextureOffset(std::string_view name) const { return Read(textureOffsets_, name, Vec2{}); }
  TexturePtr GetTexture(std::string_view name) const { return Read(textures_, name, TexturePtr{}); }

  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
  bool HasTextureOffset(std::string_view name) const { return textureOffsets_.find(name) != textureOffsets_.end(); }
  bool HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

  bool isEmpty() const {
    return colors_.empty() && floats_.empty() && vectors_.empty() && textureOffsets_.empty() && textures_.empty();
  }
  void Clear() { *this = MaterialPropertyBlock(); }

  // In name order, for a renderer to upload.
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vec4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, Vec2, std::less<>>& textureOffsets() const { return textureOffsets_; }
  const std::map<std::string, TexturePtr, std::less<>>& textures() const { return textures_; }

  bool operator==(const MaterialPropertyBlock&) const = default;

 private:
  template <class Map, class V>
  static V Read(const Map& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
  }

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, Vec2, std::less<>> textureOffsets_;
  std::map<std::string, TexturePtr, std::less<>> textures_;  // made at run time, never saved
};

}  // namespace engine
