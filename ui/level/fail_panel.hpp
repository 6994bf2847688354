#pragma once
// The failure screen of a fallen hero: a nine-second countdown (the number and two radial
// fills) offers a revive for a rewarded video; at its end, or on "ReturnBtn", the player goes
// home. A tap on "Mask" takes one second off. The countdown runs on scaled time, so a paused
// level holds it.
//
// The return happens once, whichever way it is asked for: it ends the fight (one energy spent
// while the tuning record asks for it) and loads "HomeScene" behind the loading overlay. A
// revive is refused once the level's revive was used or the return has begun; a completed
// "Reborn" video revives the hero (Player::Reborn), removes the panel and then runs
// onRebornClickCb. A video that is not ready, or cancelled, leaves the countdown stopped and
// the return open.
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/effect_widget.hpp"

class FailPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/FailPanel";
  // The entry once the level's revive was used (the template hides the revive offer there).
  static constexpr const char* kInAgainState = "FailPanel_in02";
  static constexpr const char* kHomeScene = "HomeScene";
  static constexpr const char* kVideoType = "Reborn";
  static constexpr const char* kCountSound = "CountDown";

  engine::Handle<engine::Text> _timeText;                     // "number"
  engine::Handle<engine::Image> _countDown_S, _countDown_D;   // "CountDown_S", "CountDown_D"
  engine::Handle<CustomButton> _rebornBtn, _timeDownBtn, _returnBtn;  // "RebornBtn", "Mask", "ReturnBtn"
  float _secondCheckTime = 0;
  int _countTime = 0;
  float _allTime = 0;
  int _maxTime = 9;
  bool _updateTime = false;
  ED_Void onRebornClickCb;

  void ReturnHome();
  void OnRebornBtnClick();
  void OnClickTimeDown();
  // One shown second less, with its sound.
  void SecondCount();
  // A one-second step of the whole countdown; nothing schedules it.
  void TimeDown();

  bool returning() const { return returning_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
  void Update() override;

 private:
  void SetFills();
  // The revive may not be asked for any more.
  bool ReviveClosed() const;

  bool returning_ = false;
};
