#pragma once
// The loot panel over an opened chest or a beaten enemy. For now a chest's drop is only
// remembered and the opening ends at once.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class DropPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DropPanel";

  engine::Handle<engine::GameObject> target;  // what the loot flies from
  std::string shownDropId;

  // Rolls and shows the chest's drop, then `done`: for now it keeps the id and calls `done`.
  void ShowTreasureDrop(const std::string& dropId, ED_Void done);

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
