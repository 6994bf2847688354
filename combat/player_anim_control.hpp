#pragma once
// The relay on the hero's model: walking, and the hero's own clip events.
//
//   clip event            message sent upward
//   OnDeriveStart(id)     OnDeriveEnter        (logs id + " OnDeriveStart")
//   OnDeriveEnd(id)       OnDeriveExit         (logs id + " OnDeriveEnd")
//   OnInvincibleStart     OnInvincibleEnter
//   OnInvincibleEnd       OnInvincibleExit
//   OnReadyFightEnd       OnReadyFightExit
//   OnEndFightEnd         OnEndFightExit
//   OnInjureEnd           OnInjureExit
//   OnCounterCheckStart   OnCounterCheckEnter
//   OnCounterCheckEnd     OnCounterCheckExit
#include "combat/anim_control.hpp"

class PlayerAnimControl : public AnimControl {
 public:
  static constexpr const char* kRunParameter = "isRun";

  void PlayMove();
  void StopMove();

 protected:
  void Awake() override;
};
