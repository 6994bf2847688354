/*
 * Runs the pause menu's two exits, resuming the level or going home, with `leaving_` set by
 * whichever button comes first. Because the menu opens over stopped game time, its animator is
 * switched to unscaled time.
 */
#include "ui/level/suspend_panel.hpp"

#include "combat/fight_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/panel_button.hpp"

void SuspendPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
  BindPanelButton(*this, "ReturnToGame", &SuspendPanel::OnCloseBtnClick);
  BindPanelButton(*this, "Return", &SuspendPanel::OnReturnHomeBtnClick);
  BindPanelButton(*this, "skip", &SuspendPanel::OnSkipFightBtnClick);
}

void SuspendPanel::Update() {
  // The level stands still; the menu still animates.
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
}

void SuspendPanel::OnCloseBtnClick() {
  if (leaving_) return;
  leaving_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  // The level resumes at once, while the closing state is still playing, not when the menu is
  // removed.
  if (LevelManager* level = LevelManager::Instance()) level->SetLevelPause(false);
  Invoke("close", kCloseDelay, [this] { DirectDestroy(); });
}

void SuspendPanel::OnReturnHomeBtnClick() {
  if (leaving_) return;
  leaving_ = true;
  // The fight is ended before the scene change begins; with no FightManager there is nothing to
  // end and the way home still runs.
  if (FightManager* fight = FightManager::Instance()) fight->OnExitFight();
  // The overlay's steps run on game time.
  world().SetTimeScale(1);
  StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kHomeScene));
}
