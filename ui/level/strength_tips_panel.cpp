/*
 * Offers an energy refill for a watched video, or sends the player home. Awake reads the level
 * record to choose between the open offer and the timed return; after that `leaving_` marks that a
 * way out has been taken. The video's completion leads to Refill, which records the use, writes
 * the energy and schedules the removal and the callback.
 */
#include "ui/level/strength_tips_panel.hpp"

#include <cstdio>

#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "data/rules/level_formula.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/level/panel_button.hpp"
#include "ui/level/top_panel.hpp"

namespace {

bool RefillUsed() {
  const LevelData* progress = RecordUtil::levelData();
  // Without a level record the refill counts as unused, so the offer is shown.
  return progress && progress->hasShowStrengthTip == 1;
}

}  // namespace

int StrengthTipsPanel::RefillAmount() {
  // With a ratio of 0.5 and a cap of 25 the product is 12.5, which gives 12.
  return RoundHalfToEven(GameSetting::Instance().ADRecoveryEnergyRatio * static_cast<float>(RecordUtil::GetMaxEnergy()));
}

void StrengthTipsPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  BindPanelButton(*this, "Return", &StrengthTipsPanel::OnReturnBtnClose);
  BindPanelButton(*this, "Receive_button", &StrengthTipsPanel::OnReceiveBtnClose);
  if (auto* cap = QJUtils::FindComponent<engine::Text>(gameObject(), "curNum")) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", RecordUtil::GetMaxEnergy());
    cap->text = digits;
  }
  if (TopPanel* top = TopPanel::Instance()) top->transform()->SetAsLastSibling();

  if (RefillUsed()) {
    if (mAnimator) mAnimator->Play(kInAgainState);
    // Set before the timers start, so neither button can act while the panel goes home by itself.
    leaving_ = true;
    Invoke("home", kUsedFirstDelay, [this] { Invoke("home", kUsedSecondDelay, [this] { GoHome(); }); });
  } else if (mAnimator) {
    mAnimator->Play(kInState);
  }
}

void StrengthTipsPanel::OnReturnBtnClose() {
  if (leaving_) return;
  leaving_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  Invoke("home", kCloseDelay, [this] { GoHome(); });
}

void StrengthTipsPanel::GoHome() { StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kHomeScene)); }

// `leaving_` stays false while the video runs, so "Return" can still win. The handle covers a
// panel removed before the video reports back.
void StrengthTipsPanel::OnReceiveBtnClose() {
  if (leaving_ || RefillUsed()) return;
  GameHelper::WatchVideo(
      [self = engine::Handle<StrengthTipsPanel>(this)] {
        if (self) self->Refill();
      },
      kVideoType);
}

void StrengthTipsPanel::Refill() {
  // Checked again because things may have changed since the button press: two presses can start
  // two videos, and the first to finish sets both conditions.
  if (leaving_ || RefillUsed()) return;
  leaving_ = true;
  // The energy and the level's one refill are written in the same frame, so they are kept or
  // lost together: a game closed while the panel plays out neither loses the watched video's
  // energy nor gets the refill again.
  if (LevelData* progress = RecordUtil::levelData()) {
    progress->hasShowStrengthTip = 1;
    progress->Save();
  }
  RecordUtil::SetCurEnergy(RecordUtil::energy() + RefillAmount());
  if (mAnimator) mAnimator->Play(kOutState);
  // The energy is already written by now; only the bar's number and the callback wait until the
  // panel has played out and been removed.
  Invoke("refill", kCloseDelay, [this] {
    // Taken out of the panel before it is destroyed, since the callback is one of its fields.
    const ED_Void done = onReceiveCallback;
    DirectDestroy();
    RecordUtil::TopBar().UpdateEnergy();
    if (done) done();
  });
}
