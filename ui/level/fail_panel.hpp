#pragma once
// The failure screen of a fallen hero. For now a stand-in: its revive button removes it, revives
// the level's hero (Player::Reborn) and then runs onRebornClickCb; the offers that pay for the
// revive come with the full panel.
#include "framework/core/delegates.hpp"
#include "ui/level/stand_in_panel.hpp"

class FailPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/FailPanel";

  ED_Void onRebornClickCb;

 protected:
  void SuperOnAwake() override;
};
