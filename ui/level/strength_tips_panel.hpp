#pragma once
// The out-of-energy offer, opened when the hero would go on without energy. Once per level
// (LevelData.hasShowStrengthTip) "Receive_button" refills part of the energy cap for a
// rewarded video: the panel closes, the energy is written and onReceiveCallback lets the hero
// go on. "Return" goes home a second after its closing state. When the refill was already
// used, the panel shows its second entry and goes home by itself 2.5 s after it opened.
//
// One way out is taken: after a refill or a return has begun, the other button does nothing,
// and a second completed video gives nothing more.
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class StrengthTipsPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/StrengthTipsPanel";
  static constexpr const char* kInState = "StrengthTipsPanel_in";
  static constexpr const char* kInAgainState = "StrengthTipsPanel_in02";
  static constexpr const char* kOutState = "StrengthTipsPanel_out";
  static constexpr const char* kHomeScene = "HomeScene";
  static constexpr const char* kVideoType = "StrengthRecovery";
  static constexpr float kCloseDelay = 1.0f;
  static constexpr float kUsedFirstDelay = 0.5f;
  static constexpr float kUsedSecondDelay = 2.0f;

  ED_Void onReceiveCallback;

  void OnReturnBtnClose();
  void OnReceiveBtnClose();

  // The energy a refill gives: the tuning ratio of the cap, halves to even.
  static int RefillAmount();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  void GoHome();
  // Called by the video; gives the refill unless it was given or the panel is going.
  void Refill();

  bool leaving_ = false;
};
