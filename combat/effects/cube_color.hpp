#pragma once
// Colours the renderer of its object through a property block: red from creation, then
// whatever SetColor gives.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/world/renderer.hpp"

class CubeColor : public engine::Component {
 public:
  engine::Handle<engine::Renderer> render;
  engine::Color color;  // set in templates, not read

  void SetColor(engine::Color value);

 protected:
  void Awake() override;
};
