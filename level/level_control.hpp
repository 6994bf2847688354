#pragma once
// The level scene's controller: at the first frame it sets up the managers and loads the level
// saved as the current map; each frame it runs the level's play clock.
#include "engine/core/component.hpp"

class LevelControl : public engine::Component {
 public:
  int debugLevelNo = 1;
  bool isDebugLevel = true;

  // The scene start-up: managers, the level behind no overlay, the normal camera, the map
  // style of the top bar and the load analytics.
  void LoadLevel(int level);
  // Ends a fight or chest opening in progress and loads the current level again from its start.
  void ReloadLevel();
  void StartGame();
  void TestShock(int shockLevel);

 protected:
  void Start() override;
  void Update() override;
  // The scene is left: the level's waiting steps end with it.
  void OnDestroy() override;
};
