#pragma once
// The pause menu of a level, opened by the fight's pause button while the level stands still.
// For now a stand-in: one button resumes the level and removes the menu.
#include "level/manager/level_manager.hpp"
#include "ui/level/stand_in_panel.hpp"

class SuspendPanel : public StandInPanel {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SuspendPanel";

  ED_Void onCloseCallback;

 protected:
  void SuperOnAwake() override {
    onCloseCallback = [] {
      if (LevelManager* level = LevelManager::Instance()) level->SetLevelPause(false);
    };
    BindClose("ReturnToGame", &onCloseCallback);
  }
};
