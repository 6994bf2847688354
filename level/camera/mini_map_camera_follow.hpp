#pragma once
// Keeps the mini-map camera above the hero: each frame, once it has a target, its position is
// the target's plus `offset`; its rotation is left as the scene set it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

class MiniMapCameraFollow : public engine::Component {
 public:
  engine::Vec3 offset;
  engine::Handle<engine::Transform> followTargetTrans;  // set by the camera manager

 protected:
  void LateUpdate() override;
};
