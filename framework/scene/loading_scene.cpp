/*
 * Runs two routines in turn. Start schedules a short delay whose callback starts the loading
 * routine, and that one polls the load each frame, plays the exit animation and releases the
 * activation last.
 */
#include "framework/scene/loading_scene.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/async_load.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/loading_panel.hpp"

void LoadingScene::Start() {
  mAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  // The callback holds a handle, not this, so it does nothing if the component is destroyed during
  // the delay.
  engine::Handle<LoadingScene> self(this);
  StartRoutine(GameHelper::DelayToInvokeDo(
      [self] {
        if (LoadingScene* scene = self.get()) scene->StartRoutine(scene->LoadLevelScene());
      },
      kStartDelay));
}

engine::Routine LoadingScene::LoadLevelScene() {
  std::shared_ptr<engine::AsyncLoad> load = world().Get<engine::SceneManager>().LoadSceneAsync(kNextScene);
  if (load->abandoned()) co_return;  // the scene manager has said why
  // Cleared before the first wait; otherwise the next scene could come in before the out-animation
  // has played.
  load->allowSceneActivation = false;
  while (!_preloadLevelSceneDone) {
    if (load->progress() >= engine::AsyncLoad::kHoldProgress) {
      _preloadLevelSceneDone = true;
      if (engine::Animator* animator = mAnimator.get()) animator->Play(LoadingPanel::kOutState);
      co_await engine::WaitSeconds(kOutSeconds);
      load->allowSceneActivation = true;
      co_return;
    }
    // Ends the polling for a load abandoned after the wait began; the done flag then stays false.
    if (load->abandoned()) co_return;
    co_await engine::NextFrame();
  }
}
