/*
 * Supplies the delayed-call routines and the scene change behind the loading overlay. The scene
 * change holds the loaded scene back until the overlay starts to leave, and its progress flags
 * live in the world's GameHelperState. A run counts as going in two stages: first while its
 * routine lives, then while the load it handed over is not done.
 */
#include "framework/helpers/game_helper.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "engine/scene/async_load.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/loading_panel.hpp"
#include "framework/ui/panel_manager.hpp"

namespace {

// Marks a run as going for as long as the routine's frame lives.
class RunningMark {
 public:
  // The destructor clears the flag on every way out, including a routine destroyed while
  // suspended. Shared ownership keeps the flag valid even if the frame outlives the state it came
  // from.
  explicit RunningMark(std::shared_ptr<bool> flag) : flag_(std::move(flag)) { *flag_ = true; }
  ~RunningMark() { *flag_ = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  std::shared_ptr<bool> flag_;
};

void RemoveOverlay(const engine::Handle<LoadingPanel>& overlay) {
  if (LoadingPanel* panel = overlay.get()) panel->DirectDestroy();
}

}  // namespace

engine::Routine GameHelper::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
  co_await engine::WaitSeconds(delaySeconds);
  if (action) action();
}

engine::Routine GameHelper::DelayRealToInvokeDo(std::function<void()> action, float realSeconds) {
  co_await engine::WaitRealSeconds(realSeconds);
  if (action) action();
}

bool& GameHelper::preloadLevelSceneDone() {
  // Stands in when no world is active, so callers still get a reference they can write to.
  static bool withoutWorld = false;
  engine::World* world = engine::World::Active();
  return world ? world->Get<GameHelperState>().preloadLevelSceneDone : withoutWorld;
}

bool GameHelper::loadingSceneRunning() {
  engine::World* world = engine::World::Active();
  if (!world) return false;
  const GameHelperState& state = world->Get<GameHelperState>();
  if (*state.loadingSceneRunning) return true;
  const std::shared_ptr<const engine::AsyncLoad> handedOver = state.handedOverLoad.lock();
  // The routine ends before the scene is in, so the handed-over load covers the gap. The weak
  // pointer yields null once nobody holds the load, which counts as not running.
  return handedOver && !handedOver->isDone();
}

engine::Routine GameHelper::LoadSceneWithLoadingPanel(std::string sceneName) {
  engine::World* world = engine::World::Active();
  if (!world) co_return;
  GameHelperState& state = world->Get<GameHelperState>();
  // Tested before RunningMark is built; the other way round, the run would find its own mark and
  // refuse itself.
  if (loadingSceneRunning()) {
    world->log().Error("LoadSceneWithLoadingPanel: a scene load is already running; \"" + sceneName + "\" refused");
    co_return;
  }
  RunningMark running(state.loadingSceneRunning);

  state.preloadLevelSceneDone = false;
  engine::GameObject* canvas = world->Find("Canvas");
  // Held as a handle because the overlay can be destroyed during the frames this routine waits.
  engine::Handle<LoadingPanel> overlay(
      PanelManager::Create<LoadingPanel>(LoadingPanel::kPath, canvas ? canvas->transform() : nullptr));
  std::shared_ptr<engine::AsyncLoad> load = world->Get<engine::SceneManager>().LoadSceneAsync(sceneName);
  // Set before the first suspension, so the scene cannot come in ahead of the overlay's exit.
  load->allowSceneActivation = false;

  while (!state.preloadLevelSceneDone) {
    // An abandoned load may never reach the holding point, and without this exit the loop would
    // wait on.
    if (load->abandoned()) {
      world->log().Error("LoadSceneWithLoadingPanel: the load of \"" + sceneName + "\" ended without the scene");
      RemoveOverlay(overlay);
      co_return;
    }
    if (load->progress() >= engine::AsyncLoad::kHoldProgress) {
      // Ends the loop, but only after the NextFrame below, so the running mark lasts one more
      // frame.
      state.preloadLevelSceneDone = true;
      state.handedOverLoad = load;
      if (LoadingPanel* panel = overlay.get()) {
        panel->Disappear();
        // The handler's copy of `load` keeps it alive after the routine has ended; handedOverLoad
        // alone would not.
        panel->AddLoadOutHandler([load] { load->allowSceneActivation = true; });
      } else {
        load->allowSceneActivation = true;
      }
    }
    co_await engine::NextFrame();
  }
}
