#pragma once
// The pause menu of a fight, opened over a paused level (time scale 0). Its animator runs on
// unscaled time and its buttons act at once. "ReturnToGame" plays the closing state, resumes
// the level and removes the menu 0.8 s later; "Return" goes home behind the loading overlay;
// "skip" does nothing. One of the two ways is taken, once.
//
// Going home from the pause ends the fight as the failure screen's return does, so the fight's
// energy is spent either way: a pause is no free way out of a fight going badly.
#include "framework/ui/effect_widget.hpp"

class SuspendPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SuspendPanel";
  static constexpr const char* kOutState = "SuspendPanel_out";
  static constexpr const char* kHomeScene = "HomeScene";
  static constexpr float kCloseDelay = 0.8f;

  void OnCloseBtnClick();
  void OnReturnHomeBtnClick();
  void OnSkipFightBtnClick() {}

  bool leaving() const { return leaving_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
  void Update() override;

 private:
  bool leaving_ = false;
};
