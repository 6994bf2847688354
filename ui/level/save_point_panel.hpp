#pragma once
// The save-point menu. For now a stand-in: its close button removes it and runs
// onCloseCallback; the menu's choices come with the full panel.
#include "framework/core/delegates.hpp"
#include "ui/level/stand_in_panel.hpp"

class SavePointPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SavePointPanel";

  ED_Void onCloseCallback;

 protected:
  void SuperOnAwake() override { BindClose("CloseBtn", &onCloseCallback); }
};
