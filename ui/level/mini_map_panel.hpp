#pragma once
// The mini-map toggle of the level scene: the whole panel is a button; each press folds the map
// away ("MiniMappannel_out") or opens it again ("MiniMappannel_in"). It starts open.
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class MiniMapPanel : public engine::Component {
 public:
  bool _isOpen = true;
  engine::Handle<engine::Animator> mAnimator;

  void Toggle();

 protected:
  void Start() override;
};
