#pragma once
// The out-of-energy offer. For now a stand-in: its close button only removes it; no energy is
// given, so onReceiveCallback (run once energy has been received) is left to the full panel
// and its offers.
#include "framework/core/delegates.hpp"
#include "ui/level/stand_in_panel.hpp"

class StrengthTipsPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/StrengthTipsPanel";

  ED_Void onReceiveCallback;

 protected:
  void SuperOnAwake() override { BindClose("CloseBtn", &closed_); }

 private:
  ED_Void closed_;  // closing without energy runs nothing
};
