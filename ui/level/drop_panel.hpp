#pragma once
// The loot panel over an opened chest or a beaten enemy. For now a chest's drop is only
// remembered and the opening ends at once.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

namespace engine {
class Transform;
}
struct EnemyDropTemplate;

class DropPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DropPanel";

  engine::Handle<engine::GameObject> target;  // what the loot flies from
  std::string shownDropId;

  // Rolls and shows the chest's drop, then `done`: for now it keeps the id and calls `done`.
  void ShowTreasureDrop(const std::string& dropId, ED_Void done);
  // Rolls and shows a beaten enemy's loot, then `allDropDoneCb`: for now it keeps the row and
  // calls it.
  void ShowEnemyDrop(int level, const EnemyDropTemplate* dropTem, ED_Void allDropDoneCb);
  // Drops a carried door key flying to `flyTarget`: for now it keeps the id.
  void DropDoorKey(const std::string& keyId, engine::Transform* flyTarget);
  const EnemyDropTemplate* shownEnemyDrop = nullptr;
  std::string droppedDoorKey;

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
