#include "ui/level/fail_panel.hpp"

#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/custom_button.hpp"
#include "level/manager/level_manager.hpp"

void FailPanel::SuperOnAwake() {
  engine::Transform* button = transform()->FindDeep("RebornBtn");
  if (!button) {
    world().log().Warning(gameObject()->name() + ": no button RebornBtn");
    return;
  }
  button->gameObject()->AddComponent<CustomButton>()->onClick += [this] {
    // Read at the press: the enemy's death may have handed its callback since the panel opened.
    const ED_Void done = onRebornClickCb;
    DirectDestroy();
    if (LevelManager* level = LevelManager::Instance())
      if (Player* hero = level->player.get()) hero->Reborn();
    if (done) done();
  };
}
