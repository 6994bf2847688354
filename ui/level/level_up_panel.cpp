/*
 * Shows what a level step raised and closes on request. SuperOnAwake finds the rows and wires the
 * button and the animation event, and SuperOnStart picks the level and fills the rows. Closing
 * takes two stages: Close starts the closing animation, and the animation event then tells the
 * opener and removes the panel.
 */
#include "ui/level/level_up_panel.hpp"

#include <string>

#include "data/config/player_base_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

constexpr float kCountDelay = 0.5f;
constexpr float kGainShownSeconds = 1.0f;

// Null when the path is missing, which FillRows accepts by skipping that row.
engine::GameObject* Row(engine::Transform* panel, const char* path) {
  engine::Transform* row = panel->Find(path);
  return row ? row->gameObject() : nullptr;
}

// The formula value of a PlayerBaseTemplate row at `level`; 0 without the row.
int BaseStat(const char* rowId, int level) {
  const PlayerBaseTemplate* row = PlayerBaseTemplate::Tem(rowId);
  return row ? GameHelper::CaculateProperty(level, row->value_a, row->value_b) : 0;
}

// One stat at the level before and at the level reached.
struct Step {
  int before = 0;
  int after = 0;
};

}  // namespace

void LevelUpPanel::SuperOnAwake() {
  SampleSound2D::PlayEffect("LevelUp");
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  if (engine::Transform* button = transform()->Find("Continue")) {
    button->gameObject()->AddComponent<CustomButton>()->onClick += [self = engine::Handle<LevelUpPanel>(this)] {
      if (self) self->Close();
    };
  }
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>()) {
    relay->onAnimationEventCallback += [self = engine::Handle<LevelUpPanel>(this)] {
      if (!self) return;
      // A copy is called, so the callback may replace onLevelUpPanelClose or destroy the panel
      // while it runs; self is therefore tested again before DirectDestroy.
      ED_Void closed = self->onLevelUpPanelClose;
      if (closed) closed();
      if (self) self->DirectDestroy();
    };
  }
  strengthGo = Row(transform(), "Promote/strength");
  hpGo = Row(transform(), "Promote/hp");
  attackGo = Row(transform(), "Promote/attack");
  critGo = Row(transform(), "Promote/crit");
}

void LevelUpPanel::SuperOnStart() {
  const PlayerData* player = RecordUtil::playerData();
  // An opener's targetLevel wins, then the player's level, then 1 when there is no player record.
  FillRows(targetLevel > 0 ? targetLevel : (player ? player->level : 1));
}

void LevelUpPanel::Close() {
  // Once: a press during the closing animation would start it again, and taps faster than it
  // runs would keep the panel open for ever.
  if (closing_) return;
  closing_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
}

// Compares each stat at level - 1 and level, both worked out from the tables, so the result does
// not depend on whether the player's record has been raised yet. For level 5 the rows show the
// step from 4 to 5.
void LevelUpPanel::FillRows(int level) {
  const Step strength{RecordUtil::GetMaxEnergyByLevel(level - 1), RecordUtil::GetMaxEnergyByLevel(level)};
  const Step hp{BaseStat("hp", level - 1), BaseStat("hp", level)};
  const Step atk{BaseStat("atk", level - 1), BaseStat("atk", level)};
  const Step cri{BaseStat("cri", level - 1), BaseStat("cri", level)};

  engine::Log& log = world().log();
  log.Info("beforeStrength:" + std::to_string(strength.before));
  log.Info("beforeHp:" + std::to_string(hp.before));
  log.Info("beforeAtk:" + std::to_string(atk.before));
  log.Info("beforeCri:" + std::to_string(cri.before));
  log.Info("afterStrength:" + std::to_string(strength.after));
  log.Info("afterHp:" + std::to_string(hp.after));
  log.Info("afterAtk:" + std::to_string(atk.after));
  log.Info("afterCri:" + std::to_string(cri.after));

  const auto show = [this](engine::GameObject* row, Step step) {
    if (!row) return;
    // A stat that did not rise hides its row, so the rows left always show a gain of at least 1.
    if (step.before >= step.after) {
      row->SetActive(false);
      return;
    }
    auto* front = QJUtils::FindComponent<engine::Text>(row, "front");
    auto* after = QJUtils::FindComponent<engine::Text>(row, "after");
    if (front) front->text = std::to_string(step.before);
    // Despite its name, "after" starts with the gain, not the new value: a step from 100 to 112
    // shows 100 and 12. TranslateProperty then gets both end values for the count.
    if (after) after->text = std::to_string(step.after - step.before);
    GameHelper::TranslateProperty(front, step.before, after, step.after, kCountDelay);
    // Once the gain has been shown for kGainShownSeconds, it and the "to" object are hidden, which
    // leaves "front" alone. The handles cover a row destroyed in the meantime; an object that was
    // not found is skipped.
    StartRoutine(GameHelper::DelayToInvokeDo(
        [gain = engine::Handle<engine::GameObject>(QJUtils::FindObjectByNameInAllChildren(row, "after")),
         to = engine::Handle<engine::GameObject>(QJUtils::FindObjectByNameInAllChildren(row, "to"))] {
          if (gain) gain->SetActive(false);
          if (to) to->SetActive(false);
        },
        kGainShownSeconds));
  };
  show(strengthGo.get(), strength);
  // The energy cap also appears in the top bar, so that is refreshed when the cap has risen.
  if (strength.before < strength.after) RecordUtil::TopBar().UpdateEnergy();
  show(hpGo.get(), hp);
  show(attackGo.get(), atk);
  show(critGo.get(), cri);
}
