#pragma once
// The game's helpers: the delayed call that nearly every timed step of the game uses (panel
// closing delays, fight and drop sequences), and scene loading behind the loading overlay.
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.hpp"

class GameHelper {
 public:
  // A routine that waits `delaySeconds` of scaled game time, then calls `action` once. The
  // caller starts it on one of its own components, so the call belongs to that component:
  //   StartRoutine(GameHelper::DelayToInvokeDo([this] { DirectDestroy(); }, 0.5f));
  // It never runs if the component's object is destroyed or switched off first.
  static engine::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);

  // A routine, started by the caller on one of its own components, that moves to another
  // scene behind the loading overlay:
  //   StartRoutine(GameHelper::LoadSceneWithLoadingPanel("LevelScene"));
  // 1. clears preloadLevelSceneDone, puts the overlay "UI/Prefabs/loading" on the scene's
  //    "Canvas" and starts loading the scene in the background with its activation held;
  // 2. each frame, once the load holds (progress 0.9): sets preloadLevelSceneDone, tells the
  //    overlay to Disappear and lets the scene in when the overlay starts its out-animation
  //    (1.0 s of scaled time later); the old scene takes the overlay with it;
  // 3. ends the frame after.
  // One run at a time: a run started while another one is going is refused with an error line
  // (the two would share the one flag, and the second would wait behind its overlay for
  // ever). A scene the build lacks, or a load that a later scene load replaced, is an error
  // line; the overlay is removed and the run ends. Without an overlay (no template) the scene
  // is let in as soon as it holds.
  static engine::Routine LoadSceneWithLoadingPanel(std::string sceneName);

  // Set when the background load of the current run has reached its holding point.
  static bool& preloadLevelSceneDone();
  // A run of LoadSceneWithLoadingPanel is going.
  static bool loadingSceneRunning();
};

// The helpers' "static" state, per world.
struct GameHelperState {
  bool preloadLevelSceneDone = false;
  // Shared with the running routine, which clears it when it ends however it ends.
  std::shared_ptr<bool> loadingSceneRunning = std::make_shared<bool>(false);
};
