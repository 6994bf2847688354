#pragma once
// The game helpers' own state, one per world (the helpers' statics): the tips guard, the video
// type of the last not-ready report, the scene transition's preload flag, the registered links
// and the holder of the scene's counted gains.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "framework/helpers/game_helper_links.hpp"

class CountedGains;

namespace engine {
class AsyncLoad;
}

struct GameHelperState {
  // A tips pop-up is on screen; further tips are dropped until it closes or is destroyed.
  bool isInTipUI = false;
  // Counts the tips opened, so that only the current pop-up's close or end clears the guard.
  std::uint64_t tipSerial = 0;
  // Set when the background load of the scene transition's current run has reached its
  // holding point.
  bool preloadLevelSceneDone = false;
  // A run of LoadSceneWithLoadingPanel is going; shared with the running routine, which
  // clears it when it ends however it ends.
  std::shared_ptr<bool> loadingSceneRunning = std::make_shared<bool>(false);
  // The load the last run handed to its overlay: the run lasts until its scene has come in
  // (or the load was given up), a second after the routine itself ended.
  std::weak_ptr<const engine::AsyncLoad> handedOverLoad;
  // The video type of the last not-ready report of WatchVideo.
  std::string lastFailVideoType;

  TipsOpener tipsOpener;
  engine::Handle<engine::Component> levelOwner;
  LevelLink* level = nullptr;

  engine::Handle<CountedGains> countedGains;

  // The active world's state (a process-wide one without a world).
  static GameHelperState& Active();
};
