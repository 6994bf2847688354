#include "ui/level/drop_panel.hpp"

void DropPanel::ShowTreasureDrop(const std::string& dropId, ED_Void done) {
  shownDropId = dropId;
  if (done) done();
}

void DropPanel::ShowEnemyDrop(int /*level*/, const EnemyDropTemplate* dropTem, ED_Void allDropDoneCb) {
  shownEnemyDrop = dropTem;
  if (allDropDoneCb) allDropDoneCb();
}

void DropPanel::DropDoorKey(const std::string& keyId, engine::Transform* /*flyTarget*/) { droppedDoorKey = keyId; }
