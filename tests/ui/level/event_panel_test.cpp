// The random-event encounter from its template over a one-row event table: the value of the
// chosen option and its angel or devil, the result text with |value| in place of "{0}", each
// kind of outcome applied once, the outcome sounds on both choices, the one-way run of choice,
// outcome and closing under repeated presses, the video skip, and an empty table.
#include <gtest/gtest.h>

#include <string>

#include "combat/player.hpp"
#include "data/config/random_event_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/event_panel.hpp"

namespace {

constexpr const char* kPanel = "Canvas/EventPanel/";

// Option A of the row; option B is always a plain gold gain of 5.
struct Option {
  // The fields are table text, as the row stores them. In these tests gold (1), health (2) and
  // experience (3) carry their figure in `b` with `a` at 0, while attack (4) carries its ratio in
  // `a`.
  const char* type;
  const char* a;
  const char* b;
};

class EventPanelTest : public LeavePanelTest {
 protected:
  // Has to run before Start. It replaces the whole table with a single row, so the random draw can
  // only give this one. The result text of option A also holds "{1}", which must come through
  // untouched.
  void UseRow(Option optionA) {
    texts_["RandomEventTemplate"] = RowText<RandomEventTemplate>(
        "1", {{"title", "路边的商人"}, {"desc", "一个商人拦住了你。"}, {"chooseA", "交谈"}, {"resultA", "结果{0}点，{1}不变"},
              {"typeA", optionA.type}, {"paramA_a", optionA.a}, {"paramA_b", optionA.b}, {"chooseB", "离开"},
              {"resultB", "得到{0}金币"}, {"typeB", "1"}, {"paramB_a", "0"}, {"paramB_b", "5"}, {"goodAnswer", "谢谢"},
              {"badAnswerA", "看视频躲开"}, {"badAnswerB", "接受"}});
  }
  // The hero is made after the game has started and handed to the level, because the outcomes act
  // on the level's player. The frame lets the new component start before a test sets its health.
  void Start() {
    StartGame();
    hero_ = world().CreateGameObject("hero")->AddComponent<Player>();
    level_->player = hero_;
    d_.Frames(1);
  }
  // The closing callback is set after InitUI, so a panel that closes at once, as with an empty
  // table, must not call back from within InitUI or the call would be lost. The frame run here can
  // already remove such a panel, and the result is then null.
  EventPanel* Open() {
    panel_ = PanelManager::Create<EventPanel>(EventPanel::kPath, canvas());
    if (!panel_) return nullptr;
    panel_->InitUI();
    panel_->onCloseCallback = [this] { ++closed_; };
    d_.Frames(1);
    return panel_.get();
  }
  // A missing element gives "?", so a wrong name fails the comparison and does not crash the test.
  std::string Text(const char* element) {
    const auto* text = QJUtils::FindComponent<engine::Text>(panel_->gameObject(), element);
    return text ? text->text : "?";
  }
  std::string State() { return panel_->ccEventPanel_Animator()->currentStateName(); }

  engine::Handle<Player> hero_;
  engine::Handle<EventPanel> panel_;
  int closed_ = 0;
};

TEST_F(EventPanelTest, ShowsTheDrawnRowAndItsResultWithTheAbsoluteValue) {
  UseRow({"1", "0", "-20"});
  Start();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Text("Title"), "路边的商人");
  EXPECT_EQ(Text("Desc"), "一个商人拦住了你。");
  EXPECT_EQ(Text("ChooseA"), "交谈");
  EXPECT_EQ(Text("ChooseB"), "离开");
  EXPECT_EQ(Text("Good"), "谢谢");
  EXPECT_EQ(Text("BadA"), "看视频躲开");
  EXPECT_EQ(Text("BadB"), "接受");
  // The button named "no" takes option A and "yes" takes option B. The tests below rely on this.
  ASSERT_TRUE(d_.Click(kPanel + std::string("no")));
  EXPECT_EQ(Text("Desc"), "结果20点，{1}不变") << "only {0} is replaced";
  // Figures are written without trailing zeros or float noise: 1.5, 0.8 and plain 12. Every "{0}"
  // in the text is replaced.
  EXPECT_EQ(EventPanel::FormatResult("x{0}", 1.5f), "x1.5");
  EXPECT_EQ(EventPanel::FormatResult("x{0}", 0.8f), "x0.8");
  EXPECT_EQ(EventPanel::FormatResult("{0}/{0}", 12), "12/12");
}

// Each case gives the hero and the gold before the choice and what they must be right after the
// answer. `bad` selects the devil, its sound and its answer button in place of the angel's.
struct OutcomeCase {
  const char* name;
  Option option;
  bool bad;
  int gold, hp, maxHp;  // before
  int goldAfter, hpAfter;
  float atkAfter;
  int bloodSounds;
};

class EventOutcome : public EventPanelTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(EventOutcome, TheChosenOptionShowsItsFigureAndItsAnswerAppliesIt) {
  const OutcomeCase& c = GetParam();
  UseRow(c.option);
  Start();
  // Set after Start and before Open, so the case's values are the ones the panel finds.
  RecordUtil::coin() = c.gold;
  hero_->SetMaxHp(c.maxHp);
  hero_->SetHp(c.hp);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(d_.Click(kPanel + std::string("no")));
  EXPECT_EQ(panel_->badOutcome(), c.bad);
  EXPECT_EQ(State(), c.bad ? EventPanel::kDevilState : EventPanel::kAngelState);
  EXPECT_EQ(Played("Event_fail"), c.bad ? 1 : 0);
  EXPECT_EQ(Played("Event_Success"), c.bad ? 0 : 1);
  // Gives the outcome's animation time to bring up its answer, which the next click needs.
  d_.Advance(0.4f);
  ASSERT_TRUE(d_.Click(kPanel + std::string(c.bad ? "on" : "Thank"))) << "the outcome's answer is shown";
  EXPECT_EQ(State(), c.bad ? EventPanel::kDevilOutState : EventPanel::kAngelOutState);
  // Checked before any time passes: the outcome is applied by the press itself and not at the end
  // of the closing animation.
  EXPECT_EQ(RecordUtil::coin(), c.goldAfter);
  // The store is compared for gold outcomes only. The -1 default tells a written 0 from a value
  // that was never saved.
  if (std::string(c.option.type) == "1") {
    EXPECT_EQ(prefs().GetInt(RecordUtil::kGoldKey, -1), c.goldAfter) << "written";
  }
  EXPECT_EQ(hero_->Hp(), c.hpAfter);
  EXPECT_FLOAT_EQ(hero_->_tempAtkBuffRatio, c.atkAfter);
  EXPECT_EQ(Played("Blood"), c.bloodSounds);
  // The closing animation ends within this time; the panel is then gone and its callback has run
  // once.
  d_.Advance(1.1f);
  EXPECT_FALSE(panel_);
  EXPECT_EQ(closed_, 1);
}

// The limits in numbers: 15 gold less 20 stops at 0, 100 health plus 1000 stops at the maximum of
// 500, and 100 less 1000 stops at 1, so an event cannot kill the hero. A figure of 0 or a ratio of
// exactly 1 counts as good, and 0.8 as bad. The Blood sound belongs to the health gain.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EventOutcome,
    ::testing::Values(OutcomeCase{"GoldGain", {"1", "0", "30"}, false, 10, 100, 500, 40, 100, 1, 0},
                      OutcomeCase{"GoldLossNeverBelowZero", {"1", "0", "-20"}, true, 15, 100, 500, 0, 100, 1, 0},
                      OutcomeCase{"NoChangeIsGood", {"1", "0", "0"}, false, 15, 100, 500, 15, 100, 1, 0},
                      OutcomeCase{"HealthGainCutAtTheMaximum", {"2", "0", "1000"}, false, 0, 100, 500, 0, 500, 1, 1},
                      OutcomeCase{"HealthLossKeepsOne", {"2", "0", "-1000"}, true, 0, 100, 500, 0, 1, 1, 0},
                      OutcomeCase{"AttackDown", {"4", "0.8", "0"}, true, 0, 100, 500, 0, 100, 0.8f, 0},
                      OutcomeCase{"AttackExactlyOneIsGood", {"4", "1", "0"}, false, 0, 100, 500, 0, 100, 1, 0},
                      OutcomeCase{"AttackUp", {"4", "1.5", "0"}, false, 0, 100, 500, 0, 100, 1.5f, 0}),
    [](const ::testing::TestParamInfo<OutcomeCase>& p) { return p.param.name; });

// A negative experience figure is shown as a bad outcome but takes nothing away: 7 stays 7.
// Experience and level are still saved, which the -1 defaults would reveal if they were not, and
// no level-up is flagged.
TEST_F(EventPanelTest, ALostExperienceChangesNothingButIsWritten) {
  UseRow({"3", "0", "-10"});
  Start();
  PlayerData& saved = player();
  saved.curExp = 7;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(d_.Click(kPanel + std::string("no")));
  ASSERT_TRUE(panel_->badOutcome());
  d_.Advance(0.4f);
  ASSERT_TRUE(d_.Click(kPanel + std::string("on")));
  EXPECT_EQ(saved.curExp, 7);
  EXPECT_EQ(prefs().GetInt(PlayerData::kCurExpKey, -1), 7);
  EXPECT_EQ(prefs().GetInt(PlayerData::kLevelKey, -1), saved.level);
  EXPECT_FALSE(level_->hasLevelUpEvent);
}

TEST_F(EventPanelTest, OneChoiceOneOutcomeAndTheClosingIgnoresEveryPress) {
  UseRow({"1", "0", "30"});
  Start();
  RecordUtil::coin() = 0;
  ASSERT_NE(Open(), nullptr);
  // The handlers are called directly, not clicked, so the panel's own stage has to refuse them
  // even when a button could not be pressed.
  panel_->OnChooseABtnClick();
  panel_->OnChooseBBtnClick();  // a second choice changes nothing
  EXPECT_EQ(Text("Desc"), "结果30点，{1}不变");
  EXPECT_EQ(Played("Event_Success"), 1);
  panel_->OnBadBBtnClick();  // the bad answers do not apply a good outcome
  panel_->OnBadABtnClick();
  EXPECT_EQ(d_.platform().Count("ShowIncentivizedAd"), 0);
  EXPECT_EQ(panel_->stage(), EventPanel::Stage::Outcome);
  // The first press applies the 30 gold and moves the panel to Closing. If the second counted too,
  // the gold would be 60, and the late choice must not reopen anything.
  panel_->OnGoodBtnClick();
  panel_->OnGoodBtnClick();
  panel_->OnChooseABtnClick();
  EXPECT_EQ(panel_->stage(), EventPanel::Stage::Closing);
  EXPECT_EQ(RecordUtil::coin(), 30) << "applied once";
  d_.Advance(1.1f);
  EXPECT_EQ(closed_, 1);
}

TEST_F(EventPanelTest, BothChoicesPlayTheSoundOfTheirOutcome) {
  // Choice B here is the gold gain of 5: good.
  UseRow({"1", "0", "-5"});
  Start();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(d_.Click(kPanel + std::string("yes")));
  EXPECT_FALSE(panel_->badOutcome());
  EXPECT_EQ(Played("Event_Success"), 1);
  EXPECT_EQ(Played("Event_fail"), 0);
}

TEST_F(EventPanelTest, AWatchedVideoSkipsTheBadOutcomeOnceAMissingOneLeavesItOpen) {
  UseRow({"1", "0", "-20"});
  Start();
  // Starting from 50, an applied loss would leave 30 and be visible at the end.
  RecordUtil::coin() = 50;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(d_.Click(kPanel + std::string("no")));
  d_.Advance(0.4f);
  NextVideo(false);
  ASSERT_TRUE(d_.Click(kPanel + std::string("video")));
  EXPECT_EQ(panel_->stage(), EventPanel::Stage::Outcome) << "no video: the panel stays";
  NextVideo(true);
  ASSERT_TRUE(d_.Click(kPanel + std::string("video")));
  EXPECT_EQ(State(), EventPanel::kDevilOutState);
  // A video is made ready again, so a further request would go through if the closing panel still
  // accepted the press. The count of 1 also shows that the earlier press without a video never
  // reached the platform.
  NextVideo(true);
  panel_->OnBadABtnClick();
  panel_->OnBadBBtnClick();
  EXPECT_EQ(d_.platform().Count("ShowIncentivizedAd"), 1);
  d_.Advance(1.1f);
  EXPECT_EQ(RecordUtil::coin(), 50) << "nothing applied";
  EXPECT_EQ(closed_, 1);
}

TEST_F(EventPanelTest, AnEmptyEventTableClosesAndCallsBack) {
  // An empty text gives a table without rows. The encounter must then still call back, because
  // whoever opened it waits for that.
  texts_["RandomEventTemplate"] = "";
  Start();
  Open();
  d_.Frames(1);
  EXPECT_FALSE(panel_) << "gone at the next frame";
  EXPECT_EQ(closed_, 1);
  EXPECT_TRUE(log_.Contains("random-event table has no rows"));
}

}  // namespace
