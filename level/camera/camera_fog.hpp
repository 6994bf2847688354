#pragma once
// A depth fog over the camera's picture: at its first frame the fog material takes its colour
// ("_Color") and the distance of full fog ("_ChangeDis"), and the camera is asked for a depth
// texture. After the camera has drawn, its picture goes through the material: the world's
// "DepthFog" screen effect carries the material's values to the renderer while the fog is on.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/material_property_block.hpp"

class CameraFog : public engine::Component {
 public:
  static constexpr const char* kColorProperty = "_Color";
  static constexpr const char* kDistanceProperty = "_ChangeDis";

  engine::MaterialPropertyBlock m;  // the fog effect's material
  engine::Handle<engine::Camera> mainCamera;  // its own object's camera unless set
  engine::Color newColor;
  float distance = 0;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
};
