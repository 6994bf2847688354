// The gacha from its template: the rarity rolls and the ten-draw guarantees, the four draw
// buttons with their payments, a batch granted and saved at the tap, owned items and gold
// prizes paid as gold, the cells coming up one by one, the dismissal, the analytics counter
// and the close. Rolls come from the world's scripted random numbers; the prize pools hold one
// prize per rarity so each rarity names its prize.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/meta/meta_screen_fixture.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/draw_item.hpp"
#include "ui/meta/draw_panel.hpp"

namespace {

constexpr const char* kPanel = "Canvas/DrawPanel";
constexpr const char* kCoinSide = "Canvas/DrawPanel/drawPanel/video_goldDrawBG";
constexpr const char* kDiamondSide = "Canvas/DrawPanel/drawPanel/DiamondsDrawBG";
constexpr const char* kMask = "Canvas/DrawPanel/drawPanel/mask";
// These three repeat the prices and the amount written in the table rows of SetUp and have to
// change together with them.
constexpr int kHelmetPrice = 40;
constexpr int kSkillPrice = 70;
constexpr int kCoinPrizeNum = 200;

class DrawPanelTest : public MetaScreenTest {
 protected:
  // The tables are filled before Start, and InitTempData runs before the three lists are replaced,
  // so that the pools hold exactly these prizes. Gold row "1" has weight 0 and can't win a
  // weighted pick, which leaves row "2" with its 200 coins.
  void SetUp() override {
    texts_["HelmetTemplate"] = RowText<HelmetTemplate>("1003", {{"rare", "0"}, {"price", "40"}, {"maxLevel", "5"}});
    texts_["ArmorTemplate"] = RowText<ArmorTemplate>("2003", {{"rare", "1"}, {"price", "60"}, {"maxLevel", "5"}});
    texts_["ArmsTemplate"] = RowText<ArmsTemplate>("3003", {{"rare", "2"}, {"price", "80"}, {"maxLevel", "5"}});
    texts_["PlayerSkillTemplate"] = RowText<PlayerSkillTemplate>("1024", {{"rare", "0"}, {"price", "70"}});
    texts_["DrawCoinTemplate"] =
        JoinRows({RowText<DrawCoinTemplate>("1", {{"weight", "0"}, {"num", "30"}, {"icon", "coin_small"}}),
                  RowText<DrawCoinTemplate>("2", {{"weight", "60"}, {"num", "200"}, {"icon", "coin_small"}})});
    texts_["SoundTemplate"] = JoinRows({Sound("openTreasure01"), Sound("openTreasure02")});
    Start();
    pools_ = GameTempDataManager::Instance();
    pools_->InitTempData();
    pools_->drawOrdinaryList = {DrawData(ItemType::Helmet, "1003")};
    pools_->drawRareList = {DrawData(ItemType::Armor, "2003")};
    pools_->drawEpicList = {DrawData(ItemType::Arms, "3003")};
  }

  static std::string Sound(const char* key) {
    return RowText<SoundTemplate>(key, {{"ClipPath", std::string("Audio/UI/") + key}, {"volume", "1"}});
  }

  // The half second lets the panel finish opening before a test taps it.
  DrawPanel* Open() {
    DrawPanel* panel = PanelManager::Create<DrawPanel>(DrawPanel::kPath, canvas());
    d_.Advance(0.5f);
    return panel;
  }

  // The random numbers that make each rolled draw give the kind named: o(rdinary), r(are),
  // e(pic) or c(oin, which then picks gold prize "2").
  void ScriptRolls(const std::string& kinds) {
    // A draw asks for ordinary, rare and epic in turn, with one number for each question. A 0 is a
    // hit and 0.5 a miss, so an epic takes two misses and a hit. Choosing from a list with a
    // single prize uses up no scripted number, but gold needs a fourth one for its weighted pick.
    std::vector<float> values;
    for (char k : kinds) {
      if (k == 'o') values.insert(values.end(), {0.0f});
      if (k == 'r') values.insert(values.end(), {0.5f, 0.0f});
      if (k == 'e') values.insert(values.end(), {0.5f, 0.5f, 0.0f});
      if (k == 'c') values.insert(values.end(), {0.5f, 0.5f, 0.5f, 0.5f});
    }
    // Script adds to what is already queued, so a coin toss scripted before the rolls is also
    // drawn before them.
    world().random().Script(values);
  }
  // The coin toss of a ten-draw: set or clear guarantee of rare hits.
  void ScriptToss(bool rareHit) { world().random().Script({rareHit ? 0.0f : 1.0f}); }

  static char Kind(const DrawData& d) {
    switch (d.itemType) {
      case ItemType::Helmet:
        return 'o';
      case ItemType::Armor:
        return 'r';
      case ItemType::Arms:
        return 'e';
      case ItemType::Coin:
        return 'c';
      default:
        return '?';
    }
  }
  static std::string Kinds(const std::vector<DrawData>& list) {
    std::string out;
    for (const DrawData& d : list) out += Kind(d);
    return out;
  }

  engine::Transform* Results() { return d_.Find("Canvas/DrawPanel/drawPanel/result")->transform(); }
  // A hidden result area counts as empty, whatever children it still holds.
  int CellsShown() { return d_.Visible("Canvas/DrawPanel/drawPanel/result") ? Results()->childCount() : 0; }
  std::string TopGold() { return TopText("gold"); }

  GameTempDataManager* pools_ = nullptr;
};

struct GuaranteeCase {
  const char* name;
  bool rareHit;
  // Forced draws roll nothing, so this text is shorter than the ten results by one letter for each
  // of them.
  const char* rolls;    // the kinds the rolled draws give, in order
  const char* results;  // all ten results
  int rareNum, epicNum;
};

// Under the rare guarantee the ninth and tenth draws are forced while fewer than two rares have
// come: with one rare in eight, the ninth is forced and the tenth rolls freely. Under the epic
// guarantee only the tenth can be forced, and a single rare or epic among the first nine prevents
// it.
TEST_F(DrawPanelTest, TheTenDrawGuaranteesFollowTheCoinToss) {
  const GuaranteeCase cases[] = {
      {"rare guarantee, no rare in eight: nine and ten are rare", true, "oooooooo", "oooooooorr", 2, 0},
      {"rare guarantee, one rare in eight: nine forced, ten rolled", true, "ooorooooo", "ooorooooro", 2, 0},
      {"rare guarantee, two rares early: nothing forced", true, "roroooooco", "roroooooco", 2, 0},
      {"rare guarantee counts only rares: an epic does not stop it", true, "eooooooo", "eooooooorr", 2, 1},
      {"epic guarantee, nothing in nine: ten is epic", false, "ooooocooo", "ooooocoooe", 0, 1},
      {"epic guarantee, one epic in nine: ten rolled", false, "ooeoooooor", "ooeoooooor", 1, 1},
      {"epic guarantee, one rare in nine: ten rolled", false, "ooooroooo" "c", "oooorooooc", 1, 0},
  };
  DrawPanel* panel = Open();
  for (const GuaranteeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set by hand, since DrawOne is called directly here and no button tosses the coin.
    panel->rareHitButtom = c.rareHit;
    // Clears the batch and its counts; hits kept from the case before would switch the guarantee
    // off.
    panel->ResetTempData();
    ScriptRolls(c.rolls);
    for (int i = 0; i < 10; ++i) panel->DrawOne(true);
    EXPECT_EQ(Kinds(panel->tempAllDrawDataList), c.results);
    EXPECT_EQ(panel->tempGetRareNum, c.rareNum);
    EXPECT_EQ(panel->tempGetEpicNum, c.epicNum);
    EXPECT_EQ(world().random().scripted(), 0u) << "every scripted roll used, no more";
    // Numbers left over after a failed case would otherwise shift the rolls of the next one.
    world().random().ClearScript();
  }
}

// A forced rare that finds its list empty turns into gold but still counts as a rare. The two
// forced draws therefore end with a count of 2, and each uses one number for its gold pick.
TEST_F(DrawPanelTest, AnEmptyListGivesGoldAndTheGuaranteeCounterStays) {
  DrawPanel* panel = Open();
  pools_->drawRareList.clear();
  panel->rareHitButtom = true;
  panel->ResetTempData();
  ScriptRolls("oooooooo");
  world().random().Script({0.5f, 0.5f});  // the gold picks of the two forced rares
  for (int i = 0; i < 10; ++i) panel->DrawOne(true);
  EXPECT_EQ(Kinds(panel->tempAllDrawDataList), "oooooooocc");
  EXPECT_EQ(panel->tempGetRareNum, 2);
}

// Every rarity rolls its own number and hits only strictly below its share: 0.07 misses ordinary,
// then 0.0279 is under 2.8 % and gives a rare. The same numbers are run for both currencies, which
// share one set of odds.
TEST_F(DrawPanelTest, SingleDrawsRollStrictlyBelowEachPercentageAndNeverMeetAGuarantee) {
  DrawPanel* panel = Open();
  struct RollCase {
    const char* name;
    std::vector<float> values;
    char kind;
  };
  const RollCase cases[] = {
      {"just below 7 %", {0.0699f}, 'o'},
      {"exactly 7 % misses, then rare", {0.07f, 0.0279f}, 'r'},
      {"epic below 0.2 %", {0.5f, 0.028f, 0.0019f}, 'e'},
      {"epic exactly 0.2 % misses: gold", {0.5f, 0.5f, 0.002f, 0.5f}, 'c'},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool diamond : {false, true}) {
      panel->rareHitButtom = false;
      panel->ResetTempData();
      world().random().Script(c.values);
      EXPECT_EQ(Kind(panel->DrawOne(diamond)), c.kind);
    }
  }
}

TEST_F(DrawPanelTest, ManySeededTenDrawsKeepTheirGuaranteesAndTheOdds) {
  DrawPanel* panel = Open();
  // The fixed seed makes every run draw the same sequence, so a failure here can be repeated.
  world().random().Seed(20261230);
  int ordinary = 0, draws = 0;
  for (int batch = 0; batch < 3000; ++batch) {
    panel->rareHitButtom = batch % 2 == 0;
    panel->ResetTempData();
    for (int i = 0; i < 10; ++i) panel->DrawOne(true);
    const std::string kinds = Kinds(panel->tempAllDrawDataList);
    ASSERT_EQ(kinds.size(), 10u);
    const auto count = [&](char k) { return static_cast<int>(std::count(kinds.begin(), kinds.end(), k)); };
    // Batches alternate between the two guarantees: the first owes two rares, the other at least
    // one rare or epic. The counters must agree with the prizes actually in the list.
    if (panel->rareHitButtom)
      ASSERT_GE(count('r'), 2) << kinds;
    else
      ASSERT_GE(count('r') + count('e'), 1) << kinds;
    ASSERT_EQ(panel->tempGetRareNum, count('r')) << kinds;
    ASSERT_EQ(panel->tempGetEpicNum, count('e')) << kinds;
  }
  for (int i = 0; i < 20000; ++i) {
    // Resetting before each draw keeps it the first of its batch, so no guarantee can distort the
    // measured share.
    panel->ResetTempData();
    ordinary += Kind(panel->DrawOne(false)) == 'o' ? 1 : 0;
    ++draws;
  }
  // With 20000 draws the share scatters by about 0.002, so a tolerance of 0.01 leaves ample room
  // for chance and still notices changed odds.
  EXPECT_NEAR(static_cast<double>(ordinary) / draws, 0.07, 0.01);
}

// The ten-draw costs 90 diamonds, the price of nine single ones at 10 each. Opening the panel also
// puts the top bar into the style without settings.
TEST_F(DrawPanelTest, TheSidesShowTheOddsAndThePrices) {
  Open();
  const std::string coin = std::string(kCoinSide) + "/Explain/";
  const std::string diamond = std::string(kDiamondSide) + "/Explain/";
  EXPECT_EQ(d_.Text(coin + "ordinary/Text"), "普通7%");
  EXPECT_EQ(d_.Text(coin + "rare/Text"), "稀有2.8%");
  EXPECT_EQ(d_.Text(coin + "epic/Text"), "史诗0.2%");
  EXPECT_EQ(d_.Text(diamond + "rare/Text"), "稀有2.8%");
  EXPECT_EQ(d_.Text(std::string(kCoinSide) + "/CoinOneBtn/cost"), "90");
  EXPECT_EQ(d_.Text(std::string(kDiamondSide) + "/DiamondOneBtn/cost"), "10");
  EXPECT_EQ(d_.Text(std::string(kDiamondSide) + "/DiamondTenBtn/cost"), "90");
  EXPECT_EQ(TopPanel::Instance()->_mStyle, TopPanelStyle::NoSetting);
}

// The player starts with 500 gold and pays 90. Payment, prize and saving are all done within the
// click, so the later steps only show what has already happened and nothing depends on the
// animation finishing.
TEST_F(DrawPanelTest, AGoldDrawIsPaidGrantedAndSavedAtTheTapAndShownHalfASecondLater) {
  Open();
  ScriptRolls("o");
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinOneBtn"));
  // Taken right after the click, because all the moments below are measured from the tap and not
  // from one another.
  const float tap = Now();
  EXPECT_EQ(RecordUtil::coin(), 410);
  EXPECT_EQ(prefs().GetInt("gold", -1), 410);
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1003")) << "granted before any cell shows";
  EXPECT_EQ(d_.audio().Count("Audio/UI/openTreasure01"), 1);
  EXPECT_EQ(CellsShown(), 0);

  RunTo(tap, 0.45f);
  EXPECT_TRUE(d_.animator().HasEntered("DrawPanel", "DiamondsDraw_video_goldDraw01_in"));
  EXPECT_EQ(CellsShown(), 0);
  RunTo(tap, 0.55f);
  EXPECT_EQ(CellsShown(), 1);
  EXPECT_FALSE(d_.Visible(std::string(kPanel) + "/drawPanel/result/DrawItem/replace"));

  // Dismissable 2.1 s after the results came up, 2.6 s after the tap.
  RunTo(tap, 2.52f);
  // The click does land on the mask; it is the panel that ignores it until the waiting time is
  // over.
  ASSERT_TRUE(d_.Click(kMask));
  EXPECT_EQ(CellsShown(), 1) << "too early: the tap does nothing";
  RunTo(tap, 2.65f);
  ASSERT_TRUE(d_.Click(kMask));
  d_.Frames(1);
  EXPECT_EQ(CellsShown(), 0);
  EXPECT_FALSE(d_.Visible(kMask));
  EXPECT_TRUE(d_.animator().HasEntered("DrawPanel", "DiamondsDraw_video_goldDraw01_out"));
}

TEST_F(DrawPanelTest, DrawTapsAreRefusedWhileABatchIsShownAndShortBalancesAreTipped) {
  Open();
  ScriptRolls("o");
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinOneBtn"));
  DrawPanel* panel = d_.Find(kPanel)->GetComponent<DrawPanel>();
  // The handlers are called directly to reach the panel's own refusal, whatever the mask covers on
  // the screen.
  panel->OnCoinOneBtnClick();
  panel->OnDiamondTenClick();
  EXPECT_EQ(RecordUtil::coin(), 410) << "one payment";
  EXPECT_EQ(RecordUtil::diamond(), 200);
  EXPECT_EQ(panel->tempAllDrawDataList.size(), 1u) << "the shown batch stays the batch";

  // Long enough for the batch to be dismissed; otherwise the refusals below could come from the
  // pending batch instead of the balance.
  d_.Advance(3.0f);
  ASSERT_TRUE(d_.Click(kMask));
  // Each balance is one short of its price: 89 against 90 gold, 9 against 10 diamonds, and 89
  // against 90 for ten.
  RecordUtil::coin() = 89;
  RecordUtil::diamond() = 9;
  panel->OnCoinOneBtnClick();
  panel->OnDiamondOneClick();
  RecordUtil::diamond() = 89;
  panel->OnDiamondTenClick();
  // One tip for gold, then two for diamonds, in the order of the taps.
  EXPECT_EQ(tips_, (std::vector<std::string>{"金币不足", "钻石不足", "钻石不足"}));
  EXPECT_EQ(RecordUtil::coin(), 89);
  EXPECT_EQ(RecordUtil::diamond(), 89);
  EXPECT_FALSE(panel->batchPending());
}

TEST_F(DrawPanelTest, TheTenDrawsCellsComeUpATenthApartAndOwnedCopiesPayTheirPrice) {
  // Every rarity names the same helmet: the first copy is granted, the other nine pay its price.
  pools_->drawRareList = pools_->drawOrdinaryList;
  pools_->drawEpicList = pools_->drawOrdinaryList;
  Open();
  // The batch tosses its coin before it rolls, so the toss is scripted first. With the rare
  // guarantee and eight ordinary rolls, draws nine and ten are forced and need no numbers.
  ScriptToss(true);
  ScriptRolls("oooooooo");
  ASSERT_TRUE(d_.Click(std::string(kDiamondSide) + "/DiamondTenBtn"));
  const float tap = Now();
  // The first helmet is kept and nine copies pay 40 each: 500 + 360 = 860.
  const int gold = 500 + 9 * kHelmetPrice;
  EXPECT_EQ(RecordUtil::diamond(), 110);
  EXPECT_EQ(RecordUtil::coin(), gold);
  EXPECT_EQ(prefs().GetInt("gold", -1), gold) << "saved at the tap";
  // The record already holds the full sum while the bar lags behind it. The count-up may change
  // the display only, or the gold would be paid twice.
  EXPECT_EQ(TopGold(), "500") << "the bar counts up as the cells show";
  EXPECT_EQ(d_.audio().Count("Audio/UI/openTreasure02"), 1);

  RunTo(tap, 1.45f);
  EXPECT_TRUE(d_.animator().HasEntered("DrawPanel", "DiamondsDraw_DiamondsDraw02_in"));
  EXPECT_EQ(CellsShown(), 0);
  for (int shown = 1; shown <= 10; ++shown) {
    // The first cell is due 1.5 s after the tap and the others 0.1 s apart, so each look falls
    // midway between two cells: one at 1.55 s, ten at 2.45 s.
    RunTo(tap, 1.45f + 0.1f * static_cast<float>(shown));
    EXPECT_EQ(CellsShown(), shown);
  }
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    engine::Transform* cell = Results()->GetChild(i);
    // The first cell is the granted helmet without a marker; the rest show the gold paid in its
    // place.
    EXPECT_EQ(cell->Find("replace")->gameObject()->activeSelf(), i > 0);
    EXPECT_EQ(cell->FindDeep("title")->gameObject()->GetComponent<engine::Text>()->text, i > 0 ? "X 40" : "X 1");
  }
  // Dismissable 3 s after the results came up, 4.5 s after the tap.
  RunTo(tap, 4.42f);
  ASSERT_TRUE(d_.Click(kMask));
  EXPECT_EQ(CellsShown(), 10);
  RunTo(tap, 4.55f);
  ASSERT_TRUE(d_.Click(kMask));
  EXPECT_EQ(CellsShown(), 0);
  d_.Advance(2.0f);
  EXPECT_EQ(TopGold(), std::to_string(gold));
  EXPECT_EQ(RecordUtil::coin(), gold) << "the count-up added nothing more";
}

TEST_F(DrawPanelTest, AGoldPrizeAndAnOwnedSkillPayGold) {
  pools_->drawOrdinaryList = {DrawData(ItemType::Skill, "1024")};
  // The skill is owned before the panel opens, so the later draw of it has to pay its price
  // instead of granting it again.
  RecordUtil::GetNewSkill("1024");
  Open();
  ScriptRolls("c");
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinOneBtn"));
  EXPECT_EQ(RecordUtil::coin(), 500 - 90 + kCoinPrizeNum);
  d_.Advance(0.6f);
  ASSERT_EQ(CellsShown(), 1);
  EXPECT_EQ(d_.Text(std::string(kPanel) + "/drawPanel/result/DrawItem/title"), "X 200");
  // Gold won as a prize is no replacement, so its cell shows the amount without the marker.
  EXPECT_FALSE(d_.Visible(std::string(kPanel) + "/drawPanel/result/DrawItem/replace"));
  d_.Advance(3.0f);
  EXPECT_EQ(TopGold(), std::to_string(500 - 90 + kCoinPrizeNum));
  ASSERT_TRUE(d_.Click(kMask));

  ScriptRolls("o");
  ASSERT_TRUE(d_.Click(std::string(kDiamondSide) + "/DiamondOneBtn"));
  // The second draw is paid in diamonds, so gold only rises by the skill's price: 610 + 70 = 680.
  EXPECT_EQ(RecordUtil::coin(), 500 - 90 + kCoinPrizeNum + kSkillPrice);
  d_.Advance(0.6f);
  EXPECT_TRUE(d_.Visible(std::string(kPanel) + "/drawPanel/result/DrawItem/replace"));
  EXPECT_EQ(d_.Text(std::string(kPanel) + "/drawPanel/result/DrawItem/title"), "X 70");
}

TEST_F(DrawPanelTest, ClosingBeforeTheCellsShowLosesNothingAndCountsNothingTwice) {
  pools_->drawRareList = pools_->drawOrdinaryList;
  pools_->drawEpicList = pools_->drawOrdinaryList;
  Open();
  // The other outcome of the toss: nine ordinary rolls without a rare or epic force the tenth to
  // epic, and that list names the helmet too.
  ScriptToss(false);
  ScriptRolls("ooooooooo");
  ASSERT_TRUE(d_.Click(std::string(kDiamondSide) + "/DiamondTenBtn"));
  d_.Advance(1.8f);  // a few cells are up, their counts have not begun
  ASSERT_GT(CellsShown(), 0);
  ASSERT_LT(CellsShown(), 10);
  d_.Find(kPanel)->GetComponent<DrawPanel>()->OnCloseBtnClick();
  const int gold = 500 + 9 * kHelmetPrice;
  // The cells that would have counted the bar up go with the panel, so closing has to bring the
  // bar to the recorded total itself.
  EXPECT_EQ(TopGold(), std::to_string(gold)) << "the bar shows the whole batch at once";
  // Time enough for any count still pending to run; the sums below must not move because of it.
  d_.Advance(5.0f);
  EXPECT_EQ(d_.Find(kPanel), nullptr) << "the out-animation removed the panel";
  EXPECT_EQ(RecordUtil::coin(), gold);
  EXPECT_EQ(prefs().GetInt("gold", -1), gold);
  EXPECT_EQ(prefs().GetInt("diamond", -1), 110);
  EXPECT_EQ(TopGold(), std::to_string(gold));
  EXPECT_EQ(TopPanel::Instance()->_mStyle, TopPanelStyle::Home);
}

TEST_F(DrawPanelTest, TheFreeDrawWaitsForAWatchedVideo) {
  Open();
  StandaloneScript& script = world().Get<StandaloneScript>();
  script.incentivizedAvailable.always = true;
  // Only the next video breaks off. No roll is scripted for it, because an unwatched video must
  // not draw at all.
  script.incentivizedCompleted.next = {false};
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinFreeBtn"));
  DrawPanel* panel = d_.Find(kPanel)->GetComponent<DrawPanel>();
  EXPECT_FALSE(panel->batchPending());
  EXPECT_FALSE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1003"));

  // This video is watched to the end, so the draw takes its roll now.
  ScriptRolls("o");
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinFreeBtn"));
  EXPECT_TRUE(panel->batchPending());
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1003"));
  EXPECT_EQ(RecordUtil::coin(), 500) << "free";
  EXPECT_EQ(Events("rewardedVideo", "type,FreeDraw,action,ok"), 1);
  EXPECT_EQ(d_.audio().Count("Audio/UI/openTreasure01"), 2) << "at each tap";
}

// A ten-draw counts as one batch, like a single draw. The event carries the count from before the
// batch, 0 and then 1, while the stored counter already stands at 2 after both.
TEST_F(DrawPanelTest, EachBatchCountsOnceInTheGachaAnalytics) {
  Open();
  ScriptToss(true);
  ScriptRolls("oooooooo");
  ASSERT_TRUE(d_.Click(std::string(kDiamondSide) + "/DiamondTenBtn"));
  d_.Advance(5.0f);
  ASSERT_TRUE(d_.Click(kMask));
  ScriptRolls("o");
  ASSERT_TRUE(d_.Click(std::string(kCoinSide) + "/CoinOneBtn"));
  d_.Advance(3.0f);
  EXPECT_EQ(Events("GachaResult", "totalGachaTimes,0"), 1);
  EXPECT_EQ(Events("GachaResult", "totalGachaTimes,1"), 1);
  EXPECT_EQ(prefs().GetInt(DrawPanel::kGachaCountKey, -1), 2);
}

TEST_F(DrawPanelTest, AGoldPrizePickThatFindsNothingGivesTheFirstRowOfPositiveWeight) {
  DrawPanel* panel = Open();
  pools_->totalDrawCoinWeight = 1000;  // beyond the rows' shares: the weighted pick finds nothing
  panel->ResetTempData();
  // Three misses lead to gold, and the last number puts the pick at the far end of a total of
  // 1000, well past the 60 the rows really hold. The fallback passes over row "1", whose weight is
  // 0, gives row "2" and logs it.
  world().random().Script({0.5f, 0.5f, 0.5f, 1.0f});
  const DrawData prize = panel->DrawOne(false);
  EXPECT_EQ(prize, DrawData(ItemType::Coin, "2"));
  EXPECT_TRUE(log_.Contains("the gold prize pick found nothing; row \"2\" is given"));
}

}  // namespace
