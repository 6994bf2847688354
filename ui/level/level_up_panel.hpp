#pragma once
// The level-up panel: what the new level raised (energy cap, hit points, attack, critical
// chance), each row counting up from its old value to its new one while its gain runs out.
// "Continue" plays the closing animation; its end event runs onLevelUpPanelClose and removes
// the panel.
//
// The rows show the step from targetLevel - 1 to targetLevel. An opener that knows the level
// being reached sets targetLevel in its Create callback (the loot opens the panel before its
// counted experience has raised the level); otherwise the panel shows the level the player has
// at its first frame.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class LevelUpPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/LevelUpPanel";
  static constexpr const char* kOutState = "LevelUpPanel_out";

  engine::Handle<engine::GameObject> strengthGo;  // "Promote/strength"
  engine::Handle<engine::GameObject> hpGo;        // "Promote/hp"
  engine::Handle<engine::GameObject> attackGo;    // "Promote/attack"
  engine::Handle<engine::GameObject> critGo;      // "Promote/crit"
  ED_Void onLevelUpPanelClose;
  // The level reached; 0: the player's level when the rows are filled.
  int targetLevel = 0;

  // The "Continue" press: plays the closing animation.
  void Close();

 protected:
  void SuperOnAwake() override;
  // Fills the rows, once the opener has had its say about targetLevel.
  void SuperOnStart() override;

 private:
  void FillRows(int level);

  bool closing_ = false;
};
