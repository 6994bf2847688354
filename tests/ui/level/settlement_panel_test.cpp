// The settlement screen from its template over a level row in memory: the gifts earned by the
// time left, paid once across clears (diamonds of an earlier clear and owned items as gold),
// the counted gains saved when each count ends, the texts and shares, the markers, the
// "PassLevel" report with its counter, and the two buttons, one press only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/settlement_panel.hpp"

namespace {

constexpr int kLevel = 10001;
constexpr const char* kPanel = "Canvas/SettlementPanel/";

class SettlementPanelTest : public LeavePanelTest {
 protected:
  // Gift 1 five diamonds at 60 % of the time left, gift 2 the helmet 1009 at 30 %, gift 3 fifty
  // gold always; 100 s, 2 chests and 5 enemies for the level.
  void UseRow(const char* dropTime = "60,30,10", const char* maxTime = "100", const char* maxEnemy = "5",
              const char* maxTreasure = "2") {
    texts_["LevelInfoTemplate"] =
        RowText<LevelInfoTemplate>("10001", {{"level", "10001"},
                                             {"dropTime", dropTime},
                                             {"dropType", "2,3,1"},
                                             {"dropId", "5,1009,50"},
                                             {"maxTime", maxTime},
                                             {"maxTreasure", maxTreasure},
                                             {"maxEnemy", maxEnemy}});
    texts_["HelmetTemplate"] = RowText<HelmetTemplate>("1009", {{"icon", "helmet_01"}, {"price", "300"}});
  }
  void Start(float usedTime, int kills = 4, int chests = 1) {
    StartGame();
    level_->currentLevelId = kLevel;
    LevelData& progress = *RecordUtil::levelData();
    progress.totalUseTime = usedTime;
    progress.killNum = kills;
    progress.treasureOpenNum = chests;
    gold_ = RecordUtil::coin();
    diamonds_ = RecordUtil::diamond();
  }
  SettlementPanel* Open() {
    panel_ = PanelManager::Create<SettlementPanel>(SettlementPanel::kPath, canvas(), [this](SettlementPanel* p) {
      p->onRetryClickCb = [this] { ++retried_; };
      p->onNextClickCb = [this] { ++nexted_; };
    });
    d_.Frames(1);
    return panel_.get();
  }
  int PrizeCells() { return static_cast<int>(panel_->ccPrizeTransform()->children().size()); }
  // The text an element of the screen shows.
  std::string Text(const char* element) {
    const auto* text = QJUtils::FindComponent<engine::Text>(panel_->gameObject(), element);
    return text ? text->text : "?";
  }

  engine::Handle<SettlementPanel> panel_;
  int gold_ = 0, diamonds_ = 0;
  int retried_ = 0, nexted_ = 0;
};

struct GrantCase {
  const char* name;
  float usedTime;
  int lastResult;
  bool helmetOwned;
  int cells, gold, diamonds;
  int storedResult;
};

class SettlementGrants : public SettlementPanelTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(SettlementGrants, EarnedGiftsArePaidOnceAndSavedWhenTheirCountsEnd) {
  const GrantCase& c = GetParam();
  UseRow();
  Start(c.usedTime);
  LevelData& progress = *RecordUtil::levelData();
  if (c.lastResult > 0) progress.SetLevelResult(kLevel, c.lastResult);
  if (c.helmetOwned) RecordUtil::GetNewEquip(EquipType::Helmet, "1009");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(PrizeCells(), c.cells);
  EXPECT_EQ(progress.GetLevelResult(kLevel), c.storedResult);
  d_.Advance(2.7f);  // pop-in, then the counted gains
  EXPECT_EQ(RecordUtil::coin() - gold_, c.gold);
  EXPECT_EQ(RecordUtil::diamond() - diamonds_, c.diamonds);
  EXPECT_EQ(prefs().GetInt(RecordUtil::kGoldKey, -1), RecordUtil::coin()) << "saved when the count ended";
  if (c.diamonds > 0) {
    EXPECT_EQ(prefs().GetInt(RecordUtil::kDiamondKey, -1), RecordUtil::diamond());
  }
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1009") || c.cells < 2);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Clears, SettlementGrants,
    ::testing::Values(
        // 70 % left: all three; the helmet is granted, not paid.
        GrantCase{"FirstClearAllThree", 30, 0, false, 3, 50, 5, 3},
        // All three again: gift 1's diamonds as 5 x 40 gold, the owned helmet as its price.
        GrantCase{"AgainAllThreeOwned", 30, 3, true, 3, 200 + 300 + 50, 0, 3},
        // 35 % left: gifts 3 and 2; gift 1 was never earned, so nothing converts.
        GrantCase{"TwoAfterOne", 65, 1, false, 2, 50, 0, 2},
        // 20 % left after a clear with three: one gift, and the better result stays.
        GrantCase{"OneAfterThree", 80, 3, false, 1, 50, 0, 3}),
    [](const ::testing::TestParamInfo<GrantCase>& p) { return p.param.name; });

TEST_F(SettlementPanelTest, ShowsTheClearAndReportsItWithTheClearsBefore) {
  UseRow();
  Start(65.4f, 4, 1);
  for (int clear = 0; clear < 2; ++clear) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Played("clearance_BGM"), 1) << "the music of the clear, once it plays";
    EXPECT_EQ(Text("passTime"), "00:01:05");
    EXPECT_EQ(Text("getTreasure"), "1");
    EXPECT_EQ(Text("killMonster"), "4");
    EXPECT_EQ(Text("timeBeyond"), "100%");  // 34.6 s left of a 30 s span
    EXPECT_EQ(Text("killBeyond"), "40%");    // 4 of twice 5
    EXPECT_EQ(Text("treasureBeyond"), "10%"); // 1 of five times 2
    world().Destroy(panel_->gameObject());
    d_.Frames(1);
  }
  EXPECT_EQ(Events("PassLevel"),
            (std::vector<std::string>{"levelId,10001,totalPassTimes,0,passTime,65,killNum,4,openTreasureNum,1",
                                      "levelId,10001,totalPassTimes,1,passTime,65,killNum,4,openTreasureNum,1"}));
  EXPECT_EQ(prefs().GetInt(SettlementPanel::PassTimesKey(kLevel), 0), 2);
}

TEST_F(SettlementPanelTest, PlacesTheStageMarkersAndTheTimeMarkerAlongTheBar) {
  const struct {
    float usedTime;
    float marker;  // share of the bar
  } cases[] = {{30, 0.7f}, {75, 0.25f}, {95, 0.1f}, {140, 0.1f}};
  UseRow();
  Start(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usedTime);
    RecordUtil::levelData()->totalUseTime = c.usedTime;
    ASSERT_NE(Open(), nullptr);
    const float w = panel_->ccprogress_BG_RectTransform()->rect().width;
    ASSERT_GT(w, 0);
    EXPECT_NEAR(panel_->ccgift_tips01Transform()->localPosition().x, w * 0.6f, 0.01f);
    EXPECT_NEAR(panel_->ccgift_tips02Transform()->localPosition().x, w * 0.3f, 0.01f);
    EXPECT_NEAR(panel_->ccgift_tips03Transform()->localPosition().x, w * 0.1f, 0.01f);
    EXPECT_NEAR(panel_->ccprogressTransform()->localPosition().x, w * c.marker, 0.01f);
    world().Destroy(panel_->gameObject());
    d_.Frames(1);
  }
}

TEST_F(SettlementPanelTest, ARowWithoutTimeEnemiesOrChestsShowsTheLowestShares) {
  UseRow("60,30,10", "0", "0", "0");
  Start(12, 3, 2);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Text("timeBeyond"), "30%");
  EXPECT_EQ(Text("killBeyond"), "30%");
  EXPECT_EQ(Text("treasureBeyond"), "0%");
  EXPECT_EQ(PrizeCells(), 1) << "no time to grade: one gift";
  EXPECT_NEAR(panel_->ccprogressTransform()->localPosition().x, panel_->ccprogress_BG_RectTransform()->rect().width * 0.1f,
              0.01f);
}

TEST_F(SettlementPanelTest, EachButtonWritesTheBalancesAndRunsItsOwnCallbackOnceASecondLater) {
  const struct {
    const char* button;
    int retried, nexted;
  } cases[] = {{"Again", 1, 0}, {"Continue", 0, 1}};
  UseRow();
  Start(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    retried_ = nexted_ = 0;
    ASSERT_NE(Open(), nullptr);
    RecordUtil::coin() = 777;  // a balance still in memory only
    ASSERT_TRUE(d_.Click(kPanel + std::string(c.button)));
    EXPECT_EQ(prefs().GetInt(RecordUtil::kGoldKey, -1), 777) << "written at the press";
    EXPECT_EQ(panel_->ccSettlementPanel_Animator()->currentStateName(), SettlementPanel::kOutState);
    panel_->OnRestartBtnClick();  // more presses while it goes
    panel_->OnNextBtnClick();
    d_.Advance(0.9f);
    EXPECT_EQ(retried_ + nexted_, 0);
    d_.Advance(0.2f);
    EXPECT_FALSE(panel_);
    EXPECT_EQ(retried_, c.retried);
    EXPECT_EQ(nexted_, c.nexted);
  }
}

TEST_F(SettlementPanelTest, BrokenStagesGrantNothingButTheButtonsStillLeadOn) {
  UseRow("60,30");
  Start(30);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(log_.Contains(SettlementPanel::kStagesError) || log_.Contains("LevelInfoTemplate"));
  EXPECT_EQ(PrizeCells(), 0);
  EXPECT_EQ(RecordUtil::levelData()->GetLevelResult(kLevel), 0);
  EXPECT_TRUE(Events("PassLevel").empty());
  ASSERT_TRUE(d_.Click(kPanel + std::string("Continue")));
  d_.Advance(1.1f);
  EXPECT_EQ(nexted_, 1);
}

}  // namespace
