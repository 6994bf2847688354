/*
 * Runs the countdown of the failure screen, which ends in the trip home or in a revive.
 * SuperOnAwake binds the widgets and starts the clock, and Update lowers _allTime, which drives
 * the fills, while SecondCount lowers the shown number in whole steps. _updateTime tells whether
 * the clock runs, and returning_ makes the return final.
 */
#include "ui/level/fail_panel.hpp"

#include <algorithm>
#include <string>

#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/panel_button.hpp"

void FailPanel::SuperOnAwake() {
  SampleSound2D::StopBackground();
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  _timeText = QJUtils::FindComponent<engine::Text>(gameObject(), "number");
  _countDown_S = QJUtils::FindComponent<engine::Image>(gameObject(), "CountDown_S");
  _countDown_D = QJUtils::FindComponent<engine::Image>(gameObject(), "CountDown_D");
  _rebornBtn = BindPanelButton(*this, "RebornBtn", &FailPanel::OnRebornBtnClick);
  _timeDownBtn = BindPanelButton(*this, "Mask", &FailPanel::OnClickTimeDown);
  _returnBtn = BindPanelButton(*this, "ReturnBtn", &FailPanel::ReturnHome);
  // The mask is the screen behind the card: a tap there does not press anything in.
  if (CustomButton* mask = _timeDownBtn.get()) mask->NeedClickScale = false;
  _updateTime = true;
  _countTime = _maxTime;
  _allTime = static_cast<float>(_maxTime);
  if (_timeText) _timeText->text = std::to_string(_countTime);
  SetFills();
  const LevelManager* level = LevelManager::Instance();
  if (level && level->hasReborn && mAnimator) mAnimator->Play(kInAgainState);
}

void FailPanel::Update() {
  if (!_updateTime) return;
  const float dt = world().time().deltaTime;
  _allTime -= dt;
  if (_allTime <= 0) {
    // The clock stops and _allTime is set to zero first, so the fills end empty and never get a
    // negative share.
    _updateTime = false;
    _allTime = 0;
    SetFills();
    ReturnHome();
    return;
  }
  SetFills();
  // This gathers frame time apart from _allTime, so a tap on the mask does not shift the next
  // tick.
  _secondCheckTime += dt;
  if (_secondCheckTime >= 1) {
    _secondCheckTime = 0;
    SecondCount();
  }
}

void FailPanel::SetFills() {
  // With _maxTime 9 and 4.5 seconds left the share is 0.5. _maxTime must stay above zero.
  const float share = _allTime / static_cast<float>(_maxTime);
  if (_countDown_S) _countDown_S->SetFillAmount(share);
  if (_countDown_D) _countDown_D->SetFillAmount(share);
}

void FailPanel::SecondCount() {
  _countTime -= 1;
  if (_timeText) _timeText->text = std::to_string(_countTime);
  SampleSound2D::PlayEffect(kCountSound);
}

void FailPanel::OnClickTimeDown() {
  // Only while the countdown runs: after a revive was asked for, or the return began, a tap
  // would count below what is left.
  if (!_updateTime) return;
  // A tap never goes home by itself: with 0.4 left it gives 0, and the next Update starts the
  // return.
  _allTime = std::max(_allTime - 1, 0.0f);
  SecondCount();
}

void FailPanel::TimeDown() {
  if (_allTime < 0) {
    ReturnHome();
    return;
  }
  if (_timeText) _timeText->text = std::to_string(static_cast<int>(_allTime));
  SetFills();
  _allTime -= 1;
  SampleSound2D::PlayEffect(kCountSound);
}

void FailPanel::ReturnHome() {
  if (returning_) return;
  // Set before anything else, so a second request stops above and a video that ends later finds
  // the revive closed.
  returning_ = true;
  _updateTime = false;
  if (FightManager* fight = FightManager::Instance()) fight->OnExitFight();
  StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kHomeScene));
}

bool FailPanel::ReviveClosed() const {
  if (returning_) return true;
  const LevelManager* level = LevelManager::Instance();
  return level && level->hasReborn;
}

void FailPanel::OnRebornBtnClick() {
  if (ReviveClosed()) return;
  // Stopped before the video, so the countdown cannot send the player home while it plays.
  _updateTime = false;
  GameHelper::WatchVideo(
      [self = engine::Handle<FailPanel>(this)] {
        // A video may end after the return began, or after another revive went through.
        if (!self || self->ReviveClosed()) return;
        const ED_Void done = self->onRebornClickCb;
        LevelManager* level = LevelManager::Instance();
        Player* hero = level ? level->player.get() : nullptr;
        if (hero) hero->Reborn();
        // Tested again, because the panel may have been removed in the course of Reborn. The
        // callback was copied earlier and does not depend on it.
        if (self) self->DirectDestroy();
        if (done) done();
      },
      kVideoType);
}
