#pragma once
// A stand-alone loading scene that leads into "LevelScene": at its first frame it takes its
// animator; 0.5 s later it starts loading "LevelScene" in the background with the activation
// held; once the load holds it plays "loading_out" and lets the scene in 0.8 s later.
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"

class LoadingScene : public engine::Component {
 public:
  static constexpr const char* kNextScene = "LevelScene";
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kOutSeconds = 0.8f;

  engine::Handle<engine::Animator> mAnimator;
  bool _preloadLevelSceneDone = false;

 protected:
  void Start() override;

 private:
  engine::Routine LoadLevelScene();
};
