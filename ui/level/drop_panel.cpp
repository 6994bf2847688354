#include "ui/level/drop_panel.hpp"

void DropPanel::ShowTreasureDrop(const std::string& dropId, ED_Void done) {
  shownDropId = dropId;
  if (done) done();
}
