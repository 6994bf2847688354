#pragma once
// The random-event encounter. For now a stand-in: InitUI shows the card as authored, and its
// close button removes it and runs onCloseCallback; the encounters themselves come with the
// full panel.
#include "framework/core/delegates.hpp"
#include "ui/level/stand_in_panel.hpp"

class EventPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EventPanel";

  ED_Void onCloseCallback;

  void InitUI() {}

 protected:
  void SuperOnAwake() override { BindClose("CloseBtn", &onCloseCallback); }
};
