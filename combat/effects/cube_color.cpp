/*
 * Tints the renderer found in Awake, using a new property block for each call; without a renderer,
 * SetColor does nothing.
 */
#include "combat/effects/cube_color.hpp"

#include "engine/core/game_object.hpp"
#include "engine/world/material_property_block.hpp"

void CubeColor::Awake() {
  render = GetComponent<engine::Renderer>();
  SetColor({1, 0, 0, 1});
}

void CubeColor::SetColor(engine::Color value) {
  if (!render) return;
  engine::MaterialPropertyBlock block;
  block.SetColor(engine::Renderer::kColorProperty, value);
  render->SetPropertyBlock(block);
}
