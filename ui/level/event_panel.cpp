/*
 * Runs one random encounter from the draw to the payout. InitUI draws a table row and fills the
 * texts and buttons, a choice goes through Choose, which fixes the value, and an outcome handler
 * closes the panel, with GetResult applying the effect unless it was skipped by video. stage_
 * guards these steps, so a late or repeated press cannot apply an outcome twice, and _finalParam
 * carries the value from the choice to the payout.
 */
#include "ui/level/event_panel.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "combat/player.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "data/rules/level_formula.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/panel_button.hpp"
#include "ui/level/top_panel.hpp"

namespace {

constexpr const char* kPlaceholder = "{0}";

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

Player* Hero() {
  LevelManager* level = LevelManager::Instance();
  return level ? level->player.get() : nullptr;
}

engine::Transform* TopChild(const char* name) {
  TopPanel* top = TopPanel::Instance();
  return top ? top->transform()->Find(name) : nullptr;
}

}  // namespace

float EventPanel::OptionValue(int type, float a, float b, int level) {
  // With a = 0.8 and b = 5 the result is 0.8 at level 1 and at level 30 alike, because b and level
  // play no part here.
  if (type == 4) return a;
  return static_cast<float>(GameHelper::CaculateProperty(level, a, b));
}

std::string EventPanel::FormatResult(const std::string& format, float value) {
  std::string shown;
  // 50.0 shows as "50". The 1e9 limit keeps the cast well inside long long; larger, fractional,
  // infinite and NaN values take the other branch.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
    shown = std::to_string(static_cast<long long>(value));
  } else {
    char digits[32];
    // to_chars writes the shortest text that reads back as the same float, so 0.8 shows as "0.8"
    // and not "0.800000". It adds no terminator, hence the end pointer in assign.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    shown.assign(digits, end);
  }
  // Plain substitution: any other brace in the text stays as written.
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = format.find(kPlaceholder); at != std::string::npos; at = format.find(kPlaceholder, from)) {
    out.append(format, from, at - from).append(shown);
    // 3 is the length of kPlaceholder. The search goes on in format, not in out, so inserted text
    // is never scanned: "{0} of {0}" with 5 gives "5 of 5".
    from = at + 3;
  }
  return out.append(format, from, std::string::npos);
}

void EventPanel::InitUI() {
  const std::vector<const RandomEventTemplate*> rows = RandomEventTemplate::Lis();
  if (rows.empty()) {
    world().log().Error("EventPanel: the random-event table has no rows; the encounter closes");
    // Setting the stage now makes Choose and the outcome handlers refuse until the panel is gone.
    stage_ = Stage::Closing;
    // Next frame: the opener adds its callback after InitUI.
    Invoke("close", 0, [this] {
      // Copied out first, because the member may go with the panel in DirectDestroy.
      const ED_Void done = onCloseCallback;
      DirectDestroy();
      if (done) done();
    });
    return;
  }
  // Only a pointer to the drawn row is kept, so the row has to outlive the panel.
  _eventTem = KestoUtils::RandomList(rows);
  SetText(ccTitle_Text(), _eventTem->title);
  SetText(ccDesc_Text(), _eventTem->desc);
  SetText(ccChooseA_Text(), _eventTem->chooseA);
  SetText(ccChooseB_Text(), _eventTem->chooseB);
  SetText(ccGood_Text(), _eventTem->goodAnswer);
  SetText(ccBadA_Text(), _eventTem->badAnswerA);
  SetText(ccBadB_Text(), _eventTem->badAnswerB);

  // The button names do not tell the option: "no" takes option A and "yes" takes option B.
  BindPanelButton(*this, ccno(), &EventPanel::OnChooseABtnClick, "button no");
  BindPanelButton(*this, ccyes(), &EventPanel::OnChooseBBtnClick, "button yes");
  BindPanelButton(*this, ccThank(), &EventPanel::OnGoodBtnClick, "button Thank");
  BindPanelButton(*this, ccvideo(), &EventPanel::OnBadABtnClick, "button video");
  BindPanelButton(*this, ccon(), &EventPanel::OnBadBBtnClick, "button on");
}

void EventPanel::OnChooseABtnClick() {
  if (_eventTem) Choose(_eventTem->typeA, _eventTem->paramA_a, _eventTem->paramA_b, _eventTem->resultA, _eventTem->typeB);
}

void EventPanel::OnChooseBBtnClick() {
  if (_eventTem) Choose(_eventTem->typeB, _eventTem->paramB_a, _eventTem->paramB_b, _eventTem->resultB, _eventTem->typeA);
}

void EventPanel::Choose(int type, float a, float b, const std::string& resultText, int otherType) {
  if (stage_ != Stage::Choosing) return;
  stage_ = Stage::Outcome;
  const PlayerData* player = RecordUtil::playerData();
  // Without player data the option is valued as for level 1.
  _finalParam = OptionValue(type, a, b, player ? player->level : 1);
  bad_ = IsBad(type, _finalParam);
  // The text gets the magnitude, so its wording has to tell gain from loss: -30 appears as 30.
  // _finalParam keeps its sign for GetResult.
  SetText(ccDesc_Text(), FormatResult(resultText, std::fabs(_finalParam)));
  engine::Animator* animator = ccEventPanel_Animator();
  if (bad_) {
    if (animator) animator->Play(kDevilState);
    // Both types are stored, but the payout reads only the one that matches bad_; the other
    // belongs to the option not taken.
    _badType = type;
    _goodType = otherType;
    SampleSound2D::PlayEffect(kBadSound);
  } else {
    if (animator) animator->Play(kAngelState);
    _goodType = type;
    _badType = otherType;
    SampleSound2D::PlayEffect(kGoodSound);
  }
}

void EventPanel::OnGoodBtnClick() {
  if (stage_ != Stage::Outcome || bad_) return;
  // Close moves the stage on before the payout, so a second press fails the test above. The panel
  // itself goes only after kCloseDelay and still stands while GetResult runs.
  Close(kAngelOutState);
  GetResult(_goodType);
}

void EventPanel::OnBadBBtnClick() {
  if (stage_ != Stage::Outcome || !bad_) return;
  Close(kDevilOutState);
  GetResult(_badType);
}

void EventPanel::OnBadABtnClick() {
  if (stage_ != Stage::Outcome || !bad_) return;
  // The stage stays at Outcome while the video runs, so "on" can still accept the bad result
  // meanwhile. On completion the panel closes without GetResult, which is how the bad effect is
  // waived.
  GameHelper::WatchVideo(
      [self = engine::Handle<EventPanel>(this)] {
        // A second video finished after the first closed the panel gives nothing.
        if (self && self->stage_ == Stage::Outcome) self->Close(kDevilOutState);
      },
      kVideoType);
}

void EventPanel::Close(const char* outState) {
  stage_ = Stage::Closing;
  if (engine::Animator* animator = ccEventPanel_Animator()) animator->Play(outState);
  Invoke("close", kCloseDelay, [this] {
    const ED_Void done = onCloseCallback;
    DirectDestroy();
    if (done) done();
  });
}

void EventPanel::GetResult(int type) {
  const float v = _finalParam;
  Player* hero = Hero();
  switch (type) {
    case 1: {
      const int n = RoundHalfToEven(v);
      // Only a gain sends coins flying; a loss goes to AddGold as a negative amount.
      if (n > 0)
        if (engine::GameObject* canvas = world().Find("Canvas"))
          GameHelper::FlyItem(ItemType::Coin, canvas->transform(), TopChild("gold"), n);
      RecordUtil::AddGold(n);
      RecordUtil::TopBar().UpdateGold();
      RecordUtil::SaveGold();
      break;
    }
    case 2: {
      if (!hero) break;
      // An event cannot kill the hero: 20 Hp with -50 gives -30, raised to 1. With +15 it gives
      // 35, above the old value, so the heal sound and effect play.
      const int h = std::max(hero->Hp() + RoundHalfToEven(v), 1);
      if (h > hero->Hp()) {
        SampleSound2D::PlayEffect("Blood");
        engine::Instantiate(world(), kHealEffect, hero->transform(), false);
      }
      hero->SetHp(h);
      if (FightPanel* fight = FightPanel::Current(world())) fight->UpdatePlayerHp(false);
      break;
    }
    case 3: {
      const int n = RoundHalfToEven(v);
      if (n > 0)
        if (engine::GameObject* canvas = world().Find("Canvas"))
          GameHelper::FlyItem(ItemType::Exp, canvas->transform(), TopChild("exp"), n);
      const bool levelledUp = RecordUtil::AddExp(n);
      RecordUtil::TopBar().UpdateExp();
      if (levelledUp) {
        RecordUtil::TopBar().UpdatePlayerLevel();
        // The hero is recalculated before the fight panel redraws, since the panel reads Hp and
        // MaxHp from him.
        if (hero) hero->CaculatePlayerProperty();
        if (LevelManager* level = LevelManager::Instance()) level->hasLevelUpEvent = true;
        if (FightPanel* fight = FightPanel::Current(world())) {
          fight->UpdatePlayerHp(false);
          fight->RefreshPlayerHpLines();
        }
      }
      if (PlayerData* player = RecordUtil::playerData()) player->SaveExpAndLevel();
      break;
    }
    case 4:
      // The factor goes in unrounded; as a whole number 0.8 would lose its meaning.
      if (hero) hero->SetTempAtkBuffRatio(v);
      break;
    // An unknown type has no effect, and the panel still closes.
    default:
      break;
  }
}
