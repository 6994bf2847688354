#pragma once
// The respawn record of a killed enemy: where it stood, its level range, its template and when
// it may come back.
#include <string>

struct RebornEnemyInfo {
  int x = 0;
  int y = 0;
  int minLevel = 1;
  int maxLevel = 1;
  int fixLevel = 0;
  std::string templateName;  // the enemy's template id
  int rebornTime = 0;        // seconds from its death
  float lastDisappearTime = 0;  // game clock when it was recorded
};
