/*
 * Turns the finished level's record and its template row into a graded result and pays the gifts.
 * SuperOnStart works in a fixed order: counters, parsing, stage markers, diamond conversion,
 * grants, percentages, buttons, and last the stored result and the pass count. If the row or its
 * parts cannot be used, it logs an error, wires the buttons and stops, so nothing is granted,
 * stored or counted. Leave is the common way out for both buttons; it saves the balances at once
 * and runs the chosen callback after a delay.
 */
#include "ui/level/settlement_panel.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "data/rules/level_formula.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/panel_button.hpp"
#include "ui/level/top_panel.hpp"

namespace {

constexpr float kPopScale = 1.2f;

std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

// The share is a fraction of the bar's width: 0.5 on a bar 400 wide gives x 200. With keepY the
// marker stays at its own height, otherwise y becomes 0.
void PlaceAtShare(engine::Transform* marker, float width, float share, bool keepY) {
  if (!marker) return;
  const float y = keepY ? marker->localPosition().y : 0.0f;
  marker->SetLocalPosition({width * share, y, 0});
}

// The owned item's price in gold; 0 when the gift is no owned item.
int OwnedPrice(const settlement::Gift& gift) {
  // The row is tested before the ownership check and before its price is read. A result of 0 sends
  // Grant on to add the item itself.
  const auto equipPrice = [&](EquipType type, auto* row) { return row && RecordUtil::CheckHasEquip(type, gift.id) ? row->price : 0; };
  switch (gift.kind) {
    case ItemType::Helmet:
      return equipPrice(EquipType::Helmet, HelmetTemplate::Tem(gift.id));
    case ItemType::Armor:
      return equipPrice(EquipType::Armor, ArmorTemplate::Tem(gift.id));
    case ItemType::Arms:
      return equipPrice(EquipType::Arms, ArmsTemplate::Tem(gift.id));
    case ItemType::Skill: {
      const PlayerSkillTemplate* row = PlayerSkillTemplate::Tem(gift.id);
      return row && RecordUtil::CheckHasSkill(gift.id) ? row->price : 0;
    }
    default:
      return 0;
  }
}

// Coin and diamond gifts carry their amount in the id, so "500" gives 500. Text without a leading
// number, or a number too large for int, makes stoi throw and counts as 0.
int Amount(const std::string& id) {
  try {
    return std::stoi(id);
  } catch (...) {
    return 0;
  }
}

}  // namespace

std::string SettlementPanel::PassTimesKey(int levelId) { return "Analysis_" + std::to_string(levelId) + "_totalPassTimes"; }

void SettlementPanel::SuperOnStart() {
  SampleSound2D::PlayBackground(kMusic, 0.5f);
  if (TopPanel* top = TopPanel::Instance()) top->transform()->SetAsLastSibling();

  const LevelManager* level = LevelManager::Instance();
  const int levelId = level ? level->currentLevelId : -1;
  const LevelData* progress = RecordUtil::levelData();
  const float usedTime = progress ? progress->totalUseTime : 0.0f;
  // A half goes to the even second: 62.5 becomes 62 and 63.5 becomes 64. The display, the grading
  // and the report use this whole number, while ShowPercentages gets the unrounded time.
  const int usedSeconds = RoundHalfToEven(usedTime);
  SetText(ccpassTime_Text(), GameHelper::FormatTimeHMS(usedSeconds));
  SetText(ccgetTreasure_Text(), std::to_string(progress ? progress->treasureOpenNum : 0));
  SetText(cckillMonster_Text(), std::to_string(progress ? progress->killNum : 0));

  const LevelInfoTemplate* row = LevelInfoTemplate::Tem(std::to_string(levelId));
  if (!row) {
    world().log().Error("SettlementPanel: no LevelInfoTemplate row for level " + std::to_string(levelId) +
                        "; no gifts are granted");
    WireButtons();
    return;
  }
  const float q = settlement::TimeLeftRatio(row->maxTime, usedSeconds);
  const std::optional<std::array<float, 3>> stages = settlement::ParseStages(row->dropTime);
  // Not const, because ConvertEarlierDiamonds changes the gifts in place.
  std::optional<std::array<settlement::Gift, 3>> gifts = settlement::ParseGifts(row->dropType, row->dropId);
  if (!stages || !gifts) {
    // When stages and gifts are both unusable, only the stages are reported.
    world().log().Error(stages ? "SettlementPanel: level " + std::to_string(levelId) + " has no three gifts"
                               : std::string(kStagesError));
    // The player still goes on: the buttons do not depend on the row.
    WireButtons();
    return;
  }
  PlaceStageMarkers(*stages);

  // Read before the new result is stored below, since it tells which diamonds were earned at an
  // earlier clear.
  const int lastResult = progress ? progress->GetLevelResult(levelId) : 0;
  // Has to come before the cells are filled and the gifts granted, so that what is shown and what
  // is paid agree.
  settlement::ConvertEarlierDiamonds(*gifts, lastResult, GameSetting::Instance().diamondChangeCoinRatio);
  DrawItem* const cells[] = {ccgift1_DrawItem(), ccgift2_DrawItem(), ccgift3_DrawItem()};
  // All three gifts are shown, earned or not; the number earned matters only for the grants.
  for (std::size_t i = 0; i < 3; ++i)
    if (cells[i]) cells[i]->InitWithDropTypeAndId((*gifts)[i].kind, (*gifts)[i].id);

  const int earned = settlement::GiftCount(q, *stages);
  const float width = ccprogress_BG_RectTransform() ? ccprogress_BG_RectTransform()->rect().width : 0.0f;
  PlaceAtShare(ccprogressTransform(), width, settlement::TimeMarker(q, earned, (*stages)[2]), false);
  // Gifts are granted from the last one back. With 2 earned, k runs 3 then 2, so the third and
  // second gifts are paid; the first needs all 3, and 0 earned grants none.
  for (int k = 3; k > 3 - earned; --k) Grant((*gifts)[static_cast<std::size_t>(k - 1)]);

  ShowPercentages(*row, usedTime);
  WireButtons();
  // A weaker replay does not lower the record: a stored 3 and a new 1 leave 3.
  if (LevelData* record = RecordUtil::levelData()) record->SetLevelResult(levelId, std::max(lastResult, earned));
  CountAndReport(levelId, usedSeconds);
}

void SettlementPanel::PlaceStageMarkers(const std::array<float, 3>& stages) {
  const float width = ccprogress_BG_RectTransform() ? ccprogress_BG_RectTransform()->rect().width : 0.0f;
  PlaceAtShare(ccgift_tips01Transform(), width, stages[0], true);
  PlaceAtShare(ccgift_tips02Transform(), width, stages[1], true);
  PlaceAtShare(ccgift_tips03Transform(), width, stages[2], true);
}

// Adds a reward cell and then pays in one of two ways. Coins and diamonds are credited by a
// callback at the end of the pop, while a new item goes into the record at once.
void SettlementPanel::Grant(const settlement::Gift& gift) {
  engine::GameObject* cell = QJUtils::Instantiate(DrawItem::kTemplatePath, ccPrize());
  if (!cell) {
    world().log().Error("SettlementPanel: no reward cell template; a gift is not shown");
    return;
  }
  engine::Transform* cellTrans = cell->transform();
  // Starts at 0 so that the first tween grows the cell from nothing.
  cellTrans->SetLocalScale({0, 0, 0});
  engine::SequenceRef pop = world().Get<engine::TweenManager>().CreateSequence();
  pop.Append(engine::TweenScale(cellTrans, kPopScale, kPopSeconds)).Append(engine::TweenScale(cellTrans, 1.0f, kPopSeconds));
  pop.SetTarget(cellTrans);
  DrawItem* item = cell->GetComponent<DrawItem>();
  if (item) item->InitWithDropTypeAndId(gift.kind, gift.id);

  const engine::Handle<engine::Transform> from(cellTrans->FindDeep("flyParticlePos"));
  // Builds a callback for later, so the top panel and its icon are looked up when the pop ends. If
  // the cell is gone by then, the flight is skipped but the amount is still added.
  const auto flyTo = [from](ItemType kind, const char* topChild, int amount) {
    return [from, kind, topChild, amount] {
      TopPanel* top = TopPanel::Instance();
      engine::Transform* target = top ? top->transform()->Find(topChild) : nullptr;
      if (from) GameHelper::FlyItem(kind, from.get(), target, amount);
      GameHelper::AddBaseNumSmooth(kind, amount);
    };
  };
  int coins = 0;
  switch (gift.kind) {
    case ItemType::Coin:
      coins = Amount(gift.id);
      break;
    case ItemType::Diamond:
      // Leaves coins at 0, so a diamond gift passes the coin step and ends in the default of the
      // second switch.
      pop.AppendCallback(flyTo(ItemType::Diamond, "diamonds", Amount(gift.id)));
      break;
    case ItemType::Helmet:
    case ItemType::Armor:
    case ItemType::Arms:
    case ItemType::Skill:
      // An owned item is swapped for its price, and the cell is told to show that. A new item
      // gives 0.
      coins = OwnedPrice(gift);
      if (coins > 0 && item) item->ShowReplaceCoin(coins);
      break;
    default:
      return;
  }
  // The return keeps an item already paid in coins from being added to the record as well.
  if (coins >= 1) {
    pop.AppendCallback(flyTo(ItemType::Coin, "gold", coins));
    return;
  }
  switch (gift.kind) {
    case ItemType::Helmet:
      RecordUtil::GetNewEquip(EquipType::Helmet, gift.id);
      break;
    case ItemType::Armor:
      RecordUtil::GetNewEquip(EquipType::Armor, gift.id);
      break;
    case ItemType::Arms:
      RecordUtil::GetNewEquip(EquipType::Arms, gift.id);
      break;
    case ItemType::Skill:
      RecordUtil::GetNewSkill(gift.id);
      break;
    default:
      break;
  }
}

// The time share uses the unrounded seconds. Without a record, kills and chests count as 0.
void SettlementPanel::ShowPercentages(const LevelInfoTemplate& row, float usedTime) {
  const LevelData* progress = RecordUtil::levelData();
  const int kills = progress ? progress->killNum : 0;
  const int chests = progress ? progress->treasureOpenNum : 0;
  SetText(cctimeBeyond_Text(), PercentText(settlement::TimeBeyond(usedTime, row.maxTime)));
  SetText(cckillBeyond_Text(), PercentText(settlement::KillBeyond(kills, row.maxEnemy)));
  SetText(cctreasureBeyond_Text(), PercentText(settlement::TreasureBeyond(chests, row.maxTreasure)));
}

// SuperOnStart calls this on each of its exits, the failing ones included, so the player is not
// left without a way on.
void SettlementPanel::WireButtons() {
  BindPanelButton(*this, ccAgain(), &SettlementPanel::OnRestartBtnClick, "button Again");
  BindPanelButton(*this, ccContinue(), &SettlementPanel::OnNextBtnClick, "button Continue");
}

void SettlementPanel::CountAndReport(int levelId, int usedSeconds) {
  engine::PrefStore& prefs = world().prefs();
  const std::string key = PassTimesKey(levelId);
  // The report carries the count before this clear: the first one sends 0 and then stores 1.
  const int before = prefs.GetInt(key, 0);
  const LevelData* progress = RecordUtil::levelData();
  if (GameApplication* app = GameApplication::Instance())
    app->ForwardAnalyticsCustom("PassLevel", {{"levelId", levelId},
                                              {"totalPassTimes", before},
                                              {"passTime", usedSeconds},
                                              {"killNum", progress ? progress->killNum : 0},
                                              {"openTreasureNum", progress ? progress->treasureOpenNum : 0}});
  prefs.SetInt(key, before + 1);
}

void SettlementPanel::Leave(ED_Void SettlementPanel::*callback) {
  // One way on: a second press would restart or load the level twice.
  if (leaving_) return;
  leaving_ = true;
  if (mAnimator = ccSettlementPanel_Animator(); mAnimator) mAnimator->Play(kOutState);
  Invoke("leave", kCloseDelay, [this, callback] {
    // The member is read when the delay ends and copied before DirectDestroy, since it goes away
    // with the panel.
    const ED_Void done = this->*callback;
    DirectDestroy();
    if (done) done();
  });
  // Runs at the press itself, ahead of the delayed callback that moves the player on.
  RecordUtil::SaveGold();
  RecordUtil::SaveDiamond();
}
