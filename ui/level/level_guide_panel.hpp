#pragma once
// The tutorial's overlay ("UI/Prefabs/Course01" to "Course04"): a full-screen panel with an
// animated hint that turns touches into gestures for the tutorial script: a tap, a swipe in
// one of four directions, a long press, a slide during a long press and the release after one.
// The script pauses the game while it waits, so everything here runs on real time and frame
// counts: the animators on unscaled time, the long press at 0.2 real seconds, and a deaf spell
// of 30 frames after each arming so a touch meant for the last hint does not answer this one.
//
// A release counts only after a press the overlay took: one that came while it was deaf is
// not judged on an older press's position and time.
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/ui_event.hpp"

class LevelGuidePanel : public EffectWidget {
 public:
  static constexpr int kDeafFrames = 30;
  static constexpr float kSlidePixels = 80.0f;
  static constexpr float kLongPressSlidePixels = 20.0f;  // vertical, either way
  static constexpr float kCloseDelay = 0.6f;             // after the second attack lesson
  static constexpr const char* kAttackLessonState = "Course03_in0";
  static constexpr const char* kCounterSuccessState = "counterSuccess";

  engine::Handle<::UIEvent> UIEvent;
  float timePressStarted = 0;  // real seconds since start-up
  float durationThreshold = 0.2f;
  bool isPressDown = false;
  bool isLongPressTrigger = false;
  engine::Vec2 _pressStartPos;
  float slideThreshold = kSlidePixels;
  ED_Void onClickCallback;
  ED_Void onLongPressCallback;
  ED_Void onLongPressSlideCallback;
  ED_Void onLongPressReleaseCallback;
  ED_Void onSlideUpCallback;
  ED_Void onSlideDownCallback;
  ED_Void onSlideLeftCallback;
  ED_Void onSlideRightCallback;
  bool _updateRespond = false;
  float _updateRespondTime = 0;  // frames counted since arming
  bool _canRespond = false;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::GameObject> _tipsGo;
  int _attackIndex = 0;
  bool isFirstPress = true;

  // Deaf for the next 30 frames, then responsive until the next arming.
  void SetDelayRespond();
  void PlayAnimator(const std::string& name);
  void ShowPressReleaseTips(bool isShow);
  // The next attack lesson: the first keeps the overlay waiting for its tap, the second ends
  // the lesson (the game runs again, the overlay goes 0.6 s later and the step advances).
  void ShowMainAttackGuide();
  // The counter landed: its animation plays with the game stopped.
  void GuideCounterSuccess();
  // The end of that animation (its clip event): the lesson is over and saved.
  void OnCounterSuccessOut();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override;
  void Update() override;

 private:
  void OnPress(const engine::PointerEventData& e);
  void OnRelease(const engine::PointerEventData& e);
  void OnExit(const engine::PointerEventData& e);
  float RealTime() const;

  bool pressTaken_ = false;
};
