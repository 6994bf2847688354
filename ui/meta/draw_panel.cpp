/*
 * Runs a draw from tap to dismissal. A button handler refuses or takes payment, then StartBatch
 * rolls the prizes, grants them and schedules the display; ShowResultAfter, ShowResult and
 * ShowDrawData bring up the cells in timed routines, and OnResultCheck clears them and frees the
 * buttons. Since the grant comes before any display, the routines only move pictures and the top
 * bar's figure. The shared state is batchPending_ and closing_, which block new draws,
 * canCheckResult, which blocks an early dismissal, and unshownGold_, the part of the balance the
 * top bar still holds back.
 */
#include "ui/meta/draw_panel.hpp"

#include <algorithm>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/counted_gains.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/decimal_text.hpp"
#include "ui/meta/draw_item.hpp"
#include "ui/meta/widget_text.hpp"

namespace {

// The length of each of the two pop steps, so a cell's gold starts to fly 0.6 s after the cell
// comes up.
constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.2f;
// The top bar's counter runs up like a counted gain: over 1 s after 1 s.
constexpr float kCountDelay = 1.0f;
constexpr float kCountSeconds = 1.0f;

void WriteOdds(engine::GameObject* explain, float normal, float rare, float epic) {
  engine::Transform* root = explain ? explain->transform() : nullptr;
  SetTextAt(root, "ordinary/Text", "普通" + GeneralDecimal(normal) + "%");
  SetTextAt(root, "rare/Text", "稀有" + GeneralDecimal(rare) + "%");
  SetTextAt(root, "epic/Text", "史诗" + GeneralDecimal(epic) + "%");
}

// The path is relative to root, which must not be null; callers test the side's object first.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
  engine::Transform* found = root->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

// An owned item's price in gold, or 0 for an item granted now.
template <class Row>
int GrantEquip(EquipType slot, const std::string& id) {
  // Ownership is asked for each result just before granting it, so the second copy of an item in
  // one batch finds the first already owned and pays its price. An owned item whose row is missing
  // pays 0.
  if (RecordUtil::CheckHasEquip(slot, id)) {
    const Row* row = Row::Tem(id);
    return row ? row->price : 0;
  }
  RecordUtil::GetNewEquip(slot, id);
  return 0;
}

// Rows of up to five cells, centred on the container.
engine::Vec2 CellPlace(std::size_t index, std::size_t count) {
  // Needs index < count, or the unsigned subtraction for inRow could wrap around. With 7 cells,
  // index 6 is in row 1 of 2, which holds 2 cells: x = (1 - 0.5) * 165 = 82.5 and y = (0.5 - 1) *
  // 190 = -95. A single cell lands at (0, 0).
  constexpr std::size_t kPerRow = 5;
  constexpr float kColumnStep = 165, kRowStep = 190;
  const std::size_t rows = (count + kPerRow - 1) / kPerRow;
  const std::size_t row = index / kPerRow;
  const std::size_t inRow = std::min(kPerRow, count - row * kPerRow);
  const float x = (static_cast<float>(index % kPerRow) - (static_cast<float>(inRow) - 1) / 2) * kColumnStep;
  const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * kRowStep;
  return {x, y};
}

// Counts batches, not prizes: a ten-draw adds 1. The number sent is the count before this batch,
// so the first one reports 0, and the stored count grows even when there is no application object
// to send it.
void SendGachaResult(engine::World& world) {
  engine::PrefStore& prefs = world.prefs();
  const int total = prefs.GetInt(DrawPanel::kGachaCountKey, 0);
  if (GameApplication* app = GameApplication::Instance())
    app->ForwardAnalyticsCustom("GachaResult", {{"totalGachaTimes", total}});
  prefs.SetInt(DrawPanel::kGachaCountKey, total + 1);
}

}  // namespace

// Adds the button component at run time and hooks up the handler through a handle, so a click that
// arrives after the panel is gone does nothing. When go is null the field stays unset, which is
// why later uses of the button fields test them first.
void DrawPanel::BindButton(engine::Handle<CustomButton>& field, engine::GameObject* go, void (DrawPanel::*handler)(),
                           bool scale) {
  if (!go) {
    world().log().Warning("DrawPanel: the template lacks a button; it does nothing");
    return;
  }
  CustomButton* button = go->AddComponent<CustomButton>();
  button->NeedClickScale = scale;
  button->onClick += [self = engine::Handle<DrawPanel>(this), handler] {
    if (self) (self.get()->*handler)();
  };
  field = button;
}

void DrawPanel::SuperOnAwake() {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::HideSetting);
  engine::GameObject* root = gameObject();
  mAnimator = root->GetComponent<engine::Animator>();

  engine::Handle<CustomButton> closeBtn;
  BindButton(closeBtn, QJUtils::FindObjectByNameInAllChildren(root, "out"), &DrawPanel::OnCloseBtnClick);
  // Whatever animation event the relay passes on destroys the panel. OnCloseBtnClick relies on
  // this after starting the closing animation, so the panel's other clips must not raise events
  // through this relay.
  if (auto* relay = root->GetComponent<AnimationEventCallback>())
    relay->onAnimationEventCallback += [self = engine::Handle<DrawPanel>(this)] {
      if (self) self->DirectDestroy();
    };

  coinDrawBgGo = Child(root, "drawPanel/video_goldDrawBG");
  diamondDrawBgGo = Child(root, "drawPanel/DiamondsDrawBG");
  coinExplainGo = coinDrawBgGo ? Child(coinDrawBgGo.get(), "Explain") : nullptr;
  diamondExplainGo = diamondDrawBgGo ? Child(diamondDrawBgGo.get(), "Explain") : nullptr;
  const GameSetting& setting = GameSetting::Instance();
  // The coin odds are copied once and DrawOne rolls with the copies; the diamond odds are read
  // from GameSetting at each roll.
  coinDrawNormalProb = setting.coinNormalProb;
  coinDrawRareProb = setting.coinRareProb;
  coinDrawEpicProb = setting.coinEpicProb;
  WriteOdds(coinExplainGo.get(), coinDrawNormalProb, coinDrawRareProb, coinDrawEpicProb);
  WriteOdds(diamondExplainGo.get(), setting.diamondNormalProb, setting.diamondRareProb, setting.diamondEpicProb);

  engine::GameObject* coinSide = coinDrawBgGo.get();
  engine::GameObject* diamondSide = diamondDrawBgGo.get();
  BindButton(coinFreeBtn, coinSide ? Child(coinSide, "CoinFreeBtn") : nullptr, &DrawPanel::OnCoinFreeBtnClick);
  BindButton(coinOneBtn, coinSide ? Child(coinSide, "CoinOneBtn") : nullptr, &DrawPanel::OnCoinOneBtnClick);
  BindButton(diamondOneBtn, diamondSide ? Child(diamondSide, "DiamondOneBtn") : nullptr, &DrawPanel::OnDiamondOneClick);
  BindButton(diamondTenBtn, diamondSide ? Child(diamondSide, "DiamondTenBtn") : nullptr, &DrawPanel::OnDiamondTenClick);
  if (coinOneBtn) SetTextAt(coinOneBtn->transform(), "cost", std::to_string(setting.coinDrawCost));
  if (diamondOneBtn) SetTextAt(diamondOneBtn->transform(), "cost", std::to_string(setting.diamondDrawOneCost));
  if (diamondTenBtn) SetTextAt(diamondTenBtn->transform(), "cost", std::to_string(setting.diamondDrawTenCost));

  // The mask covers the results and takes the dismissing tap, so it is bound without the click
  // scaling of the other buttons.
  BindButton(resultCheckBtn, QJUtils::FindObjectByNameInAllChildren(root, "mask"), &DrawPanel::OnResultCheck, false);
  resultTrans = transform()->Find("drawPanel/result");
  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::NoSetting);
}

// Also refuses once closing has begun, so no draw can be paid for while the panel plays its
// closing animation.
bool DrawPanel::RefuseWhilePending() {
  if (!batchPending_ && !closing_) return false;
  world().log().Info("DrawPanel: a draw tap while a batch is shown is ignored");
  return true;
}

void DrawPanel::OnCoinFreeBtnClick() {
  // Tested here and again in the callback, because the video takes time and the panel's state may
  // change meanwhile.
  if (RefuseWhilePending()) return;
  SampleSound2D::PlayEffect("openTreasure01");
  GameHelper::WatchVideo(
      [self = engine::Handle<DrawPanel>(this)] {
        // The video may pay out after the panel went or another batch began; then there is
        // nothing to show it on.
        if (!self || self->RefuseWhilePending()) return;
        // No sound is passed, since it already played at the tap, before the video.
        self->StartBatch({DrawResultType::CoinResult, 1, nullptr, "DiamondsDraw_video_goldDraw01_in", kShowAfterOne});
      },
      "FreeDraw");
}

void DrawPanel::OnCoinOneBtnClick() {
  // This test has to come before CostGold: the other way round, a refused tap would still be
  // charged. The diamond handlers keep the same order.
  if (RefuseWhilePending()) return;
  if (!RecordUtil::CostGold(GameSetting::Instance().coinDrawCost)) {
    GameHelper::ShowTips("金币不足");
    return;
  }
  StartBatch({DrawResultType::CoinResult, 1, "openTreasure01", "DiamondsDraw_video_goldDraw01_in", kShowAfterOne});
}

void DrawPanel::OnDiamondOneClick() {
  if (RefuseWhilePending()) return;
  if (!RecordUtil::CostDiamond(GameSetting::Instance().diamondDrawOneCost)) {
    GameHelper::ShowTips("钻石不足");
    return;
  }
  StartBatch({DrawResultType::DiamondOne, 1, "openTreasure01", "DiamondsDraw_DiamondsDraw01_in", kShowAfterOne});
}

void DrawPanel::OnDiamondTenClick() {
  if (RefuseWhilePending()) return;
  if (!RecordUtil::CostDiamond(GameSetting::Instance().diamondDrawTenCost)) {
    GameHelper::ShowTips("钻石不足");
    return;
  }
  // Picks which guarantee DrawOne applies to this batch. The single draw need not set it, as both
  // guarantees start only at the ninth or tenth result.
  rareHitButtom = world().random().Range(0, 2) == 0;
  StartBatch({DrawResultType::DiamondTen, kTenDrawCount, "openTreasure02", "DiamondsDraw_DiamondsDraw02_in",
              kShowAfterTen});
}

// Expects the payment to be done and RefuseWhilePending to have passed. The order matters: the
// batch is marked pending first, the counters are cleared before the rolls, and everything is
// granted before the display is scheduled.
void DrawPanel::StartBatch(const DrawKind& kind) {
  batchPending_ = true;
  if (kind.sound) SampleSound2D::PlayEffect(kind.sound);
  if (mAnimator) mAnimator->Play(kind.inState);
  ResetTempData();
  resultType = kind.type;
  const bool diamond = kind.type != DrawResultType::CoinResult;
  for (int i = 0; i < kind.count; ++i) DrawOne(diamond);

  std::vector<DrawCell> batch = GrantBatch(tempAllDrawDataList);
  // The gold of all cells is added and saved in one go; the cells later only count it up on
  // screen.
  int gold = 0;
  for (const DrawCell& cell : batch) gold += cell.getCoinNum;
  if (gold > 0) {
    RecordUtil::AddGold(gold);
    RecordUtil::SaveGold();
    // Raised before the top bar is written, so the bar stays at the old figure. With 300 left
    // after paying and 150 won, the balance is 450, 150 is held back and the bar shows 300 until
    // the cells count it up.
    unshownGold_ += gold;
    ShowTopBarGold();
  }
  StartRoutine(ShowResultAfter(std::move(batch), kind.showAfter));
}

void DrawPanel::ResetTempData() {
  tempGetRareNum = 0;
  tempGetEpicNum = 0;
  tempAllDrawDataList.clear();
}

// Uses the length of tempAllDrawDataList as the index of this draw and the two counters for what
// the batch has rolled so far, so ResetTempData must run before the first call of a batch.
DrawData DrawPanel::DrawOne(bool isDiamondDraw, float /*delayTime*/) {
  enum class Rarity { Ordinary, Rare, Epic, Coin };
  const int n = static_cast<int>(tempAllDrawDataList.size());
  Rarity rarity = Rarity::Coin;
  bool rolled = true;
  if (isDiamondDraw) {
    // Makes sure of at least two rare results in ten. With none after eight, the ninth and tenth
    // are both forced; with one, only the ninth is, because the counter then stands at 2 and the
    // tenth is rolled as usual.
    if (rareHitButtom && n >= 8 && tempGetRareNum <= 1) {
      rarity = Rarity::Rare;
      ++tempGetRareNum;
      rolled = false;
    } else if (!rareHitButtom && n >= 9 && tempGetRareNum == 0 && tempGetEpicNum == 0) {
      // The other guarantee: the tenth result is epic when the first nine held neither a rare nor
      // an epic.
      rarity = Rarity::Epic;
      ++tempGetEpicNum;
      rolled = false;
    }
  }
  if (rolled) {
    const GameSetting& setting = GameSetting::Instance();
    const float normal = isDiamondDraw ? setting.diamondNormalProb : coinDrawNormalProb;
    const float rare = isDiamondDraw ? setting.diamondRareProb : coinDrawRareProb;
    const float epic = isDiamondDraw ? setting.diamondEpicProb : coinDrawEpicProb;
    engine::Random& random = world().random();
    // Each step makes a new roll, so a later chance applies only to what the earlier ones left
    // over. With 50, 50 and 50, ordinary comes up in 50% of the draws, rare in 25%, epic in 12.5%
    // and a gold prize in the other 12.5%.
    if (random.Range(0.0f, 100.0f) < normal) {
      rarity = Rarity::Ordinary;
    } else if (random.Range(0.0f, 100.0f) < rare) {
      rarity = Rarity::Rare;
      if (isDiamondDraw) ++tempGetRareNum;
    } else if (random.Range(0.0f, 100.0f) < epic) {
      rarity = Rarity::Epic;
      if (isDiamondDraw) ++tempGetEpicNum;
    }
  }

  GameTempDataManager* pools = GameTempDataManager::Instance();
  // Stays null for a gold roll or when the pools do not exist; both cases then go to CoinPrize.
  const std::vector<DrawData>* list = nullptr;
  if (pools) {
    if (rarity == Rarity::Ordinary) list = &pools->drawOrdinaryList;
    if (rarity == Rarity::Rare) list = &pools->drawRareList;
    if (rarity == Rarity::Epic) list = &pools->drawEpicList;
  }
  // An empty list gives a gold prize; the counter stays added.
  DrawData result = list && !list->empty()
                        ? (*list)[static_cast<std::size_t>(KestoUtils::RandomInt(0, static_cast<int>(list->size()) - 1))]
                        : CoinPrize();
  // Appending also moves the index that the guarantees look at in the next call.
  tempAllDrawDataList.push_back(result);
  return result;
}

DrawData DrawPanel::CoinPrize() {
  GameTempDataManager* pools = GameTempDataManager::Instance();
  if (const DrawCoinTemplate* row = pools ? pools->ChooseDrawCoinByWeight() : nullptr)
    return DrawData(ItemType::Coin, row->key);
  // The pick found nothing (weights that do not add up to their total): the first row of
  // positive weight, so a paid draw still gives a prize.
  for (const DrawCoinTemplate* row : DrawCoinTemplate::Lis()) {
    if (row->weight > 0) {
      world().log().Warning("DrawPanel: the gold prize pick found nothing; row \"" + row->key + "\" is given");
      return DrawData(ItemType::Coin, row->key);
    }
  }
  world().log().Error("DrawPanel: DrawCoinTemplate has no row of positive weight; the draw gives nothing");
  return DrawData(ItemType::Coin, "");
}

std::vector<DrawPanel::DrawCell> DrawPanel::GrantBatch(const std::vector<DrawData>& results) {
  std::vector<DrawCell> cells;
  cells.reserve(results.size());
  // Goes in draw order and keeps one cell per result, so the cells match the results by index.
  for (const DrawData& data : results) {
    int gold = 0;
    switch (data.itemType) {
      case ItemType::Helmet:
        gold = GrantEquip<HelmetTemplate>(EquipType::Helmet, data.itemId);
        break;
      case ItemType::Armor:
        gold = GrantEquip<ArmorTemplate>(EquipType::Armor, data.itemId);
        break;
      case ItemType::Arms:
        gold = GrantEquip<ArmsTemplate>(EquipType::Arms, data.itemId);
        break;
      case ItemType::Skill:
        if (RecordUtil::CheckHasSkill(data.itemId)) {
          const PlayerSkillTemplate* row = PlayerSkillTemplate::Tem(data.itemId);
          gold = row ? row->price : 0;
        } else {
          RecordUtil::GetNewSkill(data.itemId);
        }
        break;
      case ItemType::Coin: {
        const DrawCoinTemplate* row = DrawCoinTemplate::Tem(data.itemId);
        gold = row ? row->num : 0;
        break;
      }
      default:
        break;
    }
    // A negative price or amount from the tables counts as 0, so a prize can never take gold away.
    cells.push_back({data, std::max(gold, 0)});
  }
  return cells;
}

// Takes the batch by value, because the routine outlives StartBatch and a reference would dangle
// after the first wait.
engine::Routine DrawPanel::ShowResultAfter(std::vector<DrawCell> batch, float delay) {
  co_await engine::WaitSeconds(delay);
  ShowResult(batch);
}

void DrawPanel::ShowResult(const std::vector<DrawCell>& batch) {
  if (resultTrans) {
    resultTrans->gameObject()->SetActive(true);
    // Walks from the last child down, so the indices still to visit stay valid even if a child
    // leaves the list at once.
    for (int i = resultTrans->childCount() - 1; i >= 0; --i) world().Destroy(resultTrans->GetChild(i)->gameObject());
  }
  for (std::size_t i = 0; i < batch.size(); ++i)
    StartRoutine(ShowDrawData(batch[i], CellPlace(i, batch.size()), kCellInterval * static_cast<float>(i)));
  // For one cell the mask unlocks after 0.1 + 2 = 2.1 s, for ten after 1 + 2 = 3 s, both measured
  // from this call.
  StartRoutine(UnlockResultCheck(kCellInterval * static_cast<float>(batch.size()) + kDismissAfter));
  SendGachaResult(world());
}

engine::Routine DrawPanel::UnlockResultCheck(float delay) {
  co_await engine::WaitSeconds(delay);
  canCheckResult = true;
}

// Brings up one cell after its delay, then hands its gold to the top bar's counter. It has its own
// copy of the cell, as the batch is gone by the time it resumes.
engine::Routine DrawPanel::ShowDrawData(DrawCell cell, engine::Vec2 place, float delay) {
  co_await engine::WaitSeconds(delay);
  if (!resultTrans) co_return;
  engine::GameObject* go = engine::Instantiate(world(), DrawItem::kTemplatePath, resultTrans.get());
  DrawItem* item = go ? go->GetComponent<DrawItem>() : nullptr;
  if (!item) co_return;
  item->InitWithData(cell.data);
  // Comes after InitWithData, which would overwrite the gold amount in the text. A gold prize
  // needs no marker, since its cell already shows the amount.
  if (cell.getCoinNum > 0 && cell.data.itemType != ItemType::Coin) item->ShowReplaceCoin(cell.getCoinNum);

  if (auto* cellRect = go->GetComponent<engine::RectTransform>()) cellRect->anchoredPosition = place;
  engine::Transform* t = go->transform();
  // Set before the sequence is built, so the cell grows from nothing to 1.2 and settles back to 1.
  t->SetLocalScale({0, 0, 0});
  engine::SequenceRef pop = world().Get<engine::TweenManager>().CreateSequence();
  pop.Append(engine::TweenScale(t, kPopScale, kPopSeconds)).Append(engine::TweenScale(t, 1.0f, kPopSeconds)).SetTarget(t);
  if (cell.getCoinNum > 0) {
    const int gold = cell.getCoinNum;
    // Both the panel and the cell are held by handles, since either may be destroyed before the
    // pop ends. Without a start point or a top bar the flight is skipped, but the count still
    // runs.
    pop.AppendCallback([self = engine::Handle<DrawPanel>(this), from = engine::Handle<engine::Transform>(t), gold] {
      if (!self) return;
      TopPanel* top = TopPanel::Instance();
      engine::Transform* fromPos = from ? from->Find("flyParticlePos") : nullptr;
      if (fromPos && top) GameHelper::FlyItem(ItemType::Coin, fromPos, top->transform()->Find("gold"), gold);
      self->CountUpGold(gold);
    });
  }
}

void DrawPanel::CountUpGold(int gold) {
  // The gold is the player's already; the count only moves the top bar's figure.
  CountedGains::Start(
      world(), gold, kCountDelay, kCountSeconds,
      [self = engine::Handle<DrawPanel>(this)](int increment) {
        if (!self) return;
        // Stops at 0 because OnCloseBtnClick clears the figure while counts may still be running;
        // a negative value would make the bar show more than the balance.
        self->unshownGold_ = std::max(0, self->unshownGold_ - increment);
        self->ShowTopBarGold();
      },
      {});
}

void DrawPanel::ShowTopBarGold() {
  TopPanel* top = TopPanel::Instance();
  // Always derived from the real balance, so several counts running at once only have to lower the
  // one shared remainder.
  if (top && top->_goldText) top->_goldText->text = std::to_string(RecordUtil::coin() - unshownGold_);
}

void DrawPanel::OnResultCheck() {
  // Taps on the mask do nothing until UnlockResultCheck has run; clearing the flag locks the mask
  // again for the next batch.
  if (!canCheckResult) return;
  canCheckResult = false;
  if (resultTrans) {
    for (int i = resultTrans->childCount() - 1; i >= 0; --i) world().Destroy(resultTrans->GetChild(i)->gameObject());
    resultTrans->gameObject()->SetActive(false);
  }
  if (resultCheckBtn) resultCheckBtn->gameObject()->SetActive(false);
  // From here the draw buttons accept taps again. This comes before the animator test, so a panel
  // without an animator is not left blocked.
  batchPending_ = false;
  if (!mAnimator) return;
  // Each out-state belongs to the in-state its handler gave to StartBatch, so a new kind of draw
  // needs a state in both places.
  switch (resultType) {
    case DrawResultType::CoinResult:
      mAnimator->Play("DiamondsDraw_video_goldDraw01_out");
      break;
    case DrawResultType::DiamondOne:
      mAnimator->Play("DiamondsDraw_DiamondsDraw01_out");
      break;
    case DrawResultType::DiamondTen:
      mAnimator->Play("DiamondsDraw_DiamondsDraw02_out");
      break;
  }
}

// Allowed while a batch is still on show, since its prizes are granted already. With an animator
// the panel is destroyed by the relay set up in SuperOnAwake; without one, a routine with zero
// delay does it.
void DrawPanel::OnCloseBtnClick() {
  if (closing_) return;
  closing_ = true;
  if (mAnimator)
    mAnimator->Play("DiamondsDraw_out");
  else
    StartRoutine(GameHelper::DelayToInvokeDo([self = engine::Handle<DrawPanel>(this)] {
      if (self) self->DirectDestroy();
    }, 0));
  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::Home);
  RecordUtil::SaveGold();
  RecordUtil::SaveDiamond();
  // Whatever the cells have not counted yet shows at once.
  unshownGold_ = 0;
  // Runs after the held-back gold is cleared, so a count that still ticks during the closing
  // animation writes the full balance too.
  RecordUtil::TopBar().UpdateGold();
}
