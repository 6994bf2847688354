#pragma once
// The settlement screen at the end of a level. For now a stand-in: "NextBtn" removes it and
// runs onNextClickCb, "RetryBtn" removes it and runs onRetryClickCb; the results and rewards
// come with the full screen.
#include "framework/core/delegates.hpp"
#include "ui/level/stand_in_panel.hpp"

class SettlementPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SettlementPanel";

  ED_Void onNextClickCb;
  ED_Void onRetryClickCb;

 protected:
  void SuperOnAwake() override {
    BindClose("NextBtn", &onNextClickCb);
    BindClose("RetryBtn", &onRetryClickCb);
  }
};
