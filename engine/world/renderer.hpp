#pragma once
// Draws a model by name at its transform, tinted. `color` is the material's main colour; a
// property block on the renderer overrides material values for this renderer alone (its
// "_Color" wins over `color`), and `material()` holds the values the game set on the
// renderer's own material instance (texture offsets, floats, textures, ...). `sharedMaterials`
// are the materials the renderer shares with others, one for each sub-mesh of its mesh.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/world/material.hpp"
#include "engine/world/material_property_block.hpp"

namespace engine {

class Renderer : public Component {
 public:
  static constexpr const char* kColorProperty = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  std::string model;
  Color color = Color::white();
  bool visible = true;
  int sortingOrder = 0;
  std::vector<MaterialPtr> sharedMaterials;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // Copies the renderer's block into `out` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  MaterialPropertyBlock& material() { return material_; }
  const MaterialPropertyBlock& material() const { return material_; }

  // The colour to draw with: the block's "_Color", else the material's, else `color`.
  Color tint() const {
    if (block_.HasColor(kColorProperty)) return block_.GetColor(kColorProperty);
    if (material_.HasColor(kColorProperty)) return material_.GetColor(kColorProperty);
    return color;
  }
  // Drawn at all: visible, enabled, on an active object.
  bool isVisible() const { return visible && isActiveAndEnabled(); }

 private:
  MaterialPropertyBlock block_;
  MaterialPropertyBlock material_;
};

}  // namespace engine
