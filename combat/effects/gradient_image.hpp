#pragma once
// The level backdrop: a three-colour vertical gradient on the renderer of its object, faded
// from one colour preset to another in about a second, and one of the pictures "1" to "5"
// below it shown at a time.
//
// A preset is a gradient whose first three colour keys give the top, middle and bottom colours
// ("_ColorTop", "_ColorMid", "_ColorBot") and their heights ("_Start", "_Middle", "_End").
// F7 steps to the next preset with a picture at random.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/world/gradient.hpp"
#include "engine/world/material_property_block.hpp"
#include "engine/world/renderer.hpp"

class GradientImage : public engine::Component {
 public:
  static constexpr int MAX_BGIMG_COUNT = 5;

  int ColorIndex = 1;
  int bgImgIndex = -1;
  engine::Handle<engine::GameObject> currentImgBgGo;
  std::vector<engine::Gradient> GradientArray;
  engine::Handle<engine::Renderer> mMeshRender;
  engine::MaterialPropertyBlock mpb;

  // Fades to preset colorNo (one past the presets or more: preset 0) and changes the picture:
  // at random when bgRandom, else to the child named colorNo.
  void SetColor(int colorNo, bool bgRandom);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyPreset(int index);
  void ChangePicture(int colorNo, bool bgRandom);
  engine::Routine Fade(int colorNo);
  engine::RoutineId fade_ = 0;
};
