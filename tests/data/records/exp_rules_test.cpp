// Experience: the need by the level formula, the factor with its half-to-even rounding, one
// level-up per call, and the look-ahead without the factor.
#include <gtest/gtest.h>

#include <string>

#include "data/records/record_util.hpp"
#include "tests/data/records/rules_test_support.hpp"

namespace {

class ExpTest : public RulesTest {
 protected:
  // need(L) = (L - 1) * a + b
  void SetNeed(std::string_view a, std::string_view b) {
    // The hp row stands first with other numbers, so reading the wrong row would show: it would
    // give 100 at level 1.
    texts_["PlayerBaseTemplate"] =
        JoinRows({RowText<PlayerBaseTemplate>("hp", {{"value_a", "15"}, {"value_b", "100"}}),
                  RowText<PlayerBaseTemplate>("exp", {{"value_a", a}, {"value_b", b}})});
  }
  void SetUp() override { RecordUtil::LoadData(); }
};

TEST_F(ExpTest, TheNeedFollowsTheLevelFormulaOfTheExpRow) {
  SetNeed("15", "20");
  EXPECT_EQ(RecordUtil::GetLevelUpExp(1), 20);
  EXPECT_EQ(RecordUtil::GetLevelUpExp(2), 35);
  // 9 * 15 + 20 = 155.
  EXPECT_EQ(RecordUtil::GetLevelUpExp(10), 155);
}

TEST_F(ExpTest, AtMostOneLevelUpPerCall) {
  SetNeed("0", "10");
  EXPECT_TRUE(RecordUtil::AddExp(25));
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().curExp, 15);  // beyond the next need, kept for the next gain
  // 15 + 1 = 16 covers the need of 10 and leaves 6. The surplus from the last call is only used
  // once another gain arrives.
  EXPECT_TRUE(RecordUtil::AddExp(1));
  EXPECT_EQ(player().level, 3);
  EXPECT_EQ(player().curExp, 6);
  EXPECT_FALSE(RecordUtil::AddExp(1));
  EXPECT_EQ(player().curExp, 7);
  EXPECT_FALSE(prefs().HasKey("level"));
  EXPECT_FALSE(prefs().HasKey("curExp"));
}

TEST_F(ExpTest, TheNeedIsTheOneOfTheLevelBeforeTheGain) {
  SetNeed("5", "10");  // 10 to leave level 1, 15 to leave level 2
  EXPECT_TRUE(RecordUtil::AddExp(10));
  // Taking off the need of the new level instead would give 10 - 15 = -5.
  EXPECT_EQ(player().curExp, 0);
  EXPECT_FALSE(RecordUtil::AddExp(14));
  EXPECT_TRUE(RecordUtil::AddExp(1));
  EXPECT_EQ(player().level, 3);
  EXPECT_EQ(player().curExp, 0);
}

TEST_F(ExpTest, NoGainChangesNothing) {
  SetNeed("0", "10");
  // One short of the need, so even a gain of 1 would level up; a negative amount must not take
  // experience away either.
  player().curExp = 9;
  for (int exp : {0, -5}) {
    EXPECT_FALSE(RecordUtil::AddExp(exp)) << exp;
    EXPECT_EQ(player().curExp, 9);
    EXPECT_EQ(player().level, 1);
  }
}

TEST_F(ExpTest, TheFactorRoundsHalvesToEven) {
  // A need of 1000 keeps these small gains from levelling up, so curExp shows the rounded gain
  // itself.
  SetNeed("0", "1000");
  struct FactorCase {
    float ratio;
    int exp;
    int gained;
  };
  // Rounding halves upward would give 5 for 4.5 and 1 for 0.5. With halves to even, a gain of 1 at
  // factor 0.5 is lost entirely.
  const FactorCase cases[] = {
      {1.5f, 5, 8},  // 7.5
      {1.5f, 3, 4},  // 4.5
      {1.5f, 1, 2},  // 1.5
      {0.5f, 1, 0},  // 0.5
      {1.2f, 5, 6},
      {1.0f, 7, 7},
  };
  for (const FactorCase& c : cases) {
    player().curExp = 0;
    RecordUtil::extraExpRatio() = c.ratio;
    EXPECT_FALSE(RecordUtil::AddExp(c.exp));
    EXPECT_EQ(player().curExp, c.gained) << c.ratio << " x " << c.exp;
  }
}

TEST_F(ExpTest, CheckExpCanLevelUpAtTheBoundaryWithoutTheFactor) {
  SetNeed("0", "10");
  player().curExp = 4;
  RecordUtil::extraExpRatio() = 2.0f;
  // 4 + 5 = 9 falls short of 10, and 4 + 6 reaches it exactly, which is enough. The factor of 2 is
  // left out of both sums.
  EXPECT_FALSE(RecordUtil::CheckExpCanLevelUp(5));
  EXPECT_TRUE(RecordUtil::CheckExpCanLevelUp(6));
  EXPECT_FALSE(RecordUtil::CheckExpCanLevelUp(3));  // AddExp(3) would level up with the factor
  EXPECT_EQ(player().curExp, 4);
  // The gain does apply the factor: 4 + 3 * 2 = 10.
  EXPECT_TRUE(RecordUtil::AddExp(3));
}

TEST_F(ExpTest, WithoutTheExpRowExperienceGathersButNoLevelIsLeft) {
  texts_["PlayerBaseTemplate"] = RowText<PlayerBaseTemplate>("hp", {{"value_a", "1"}, {"value_b", "1"}});
  // A missing row must not count as a need of 0, or each gain would level up; the experience is
  // kept and the level stays.
  EXPECT_FALSE(RecordUtil::AddExp(1000000));
  EXPECT_EQ(player().curExp, 1000000);
  EXPECT_EQ(player().level, 1);
  EXPECT_FALSE(RecordUtil::CheckExpCanLevelUp(1));
  ASSERT_FALSE(Errors().empty());
  EXPECT_EQ(Errors().front(), "RecordUtil: PlayerBaseTemplate has no row \"exp\"; no level can be left");
}

TEST(ExpContentTest, TheShippedNeedsMatchTheirComment) {
  // No table texts are set here, so the expected needs depend on the content files and a change to
  // their exp row must be matched below.
  engine::World world;  // the runtime content beside the test program
  GameSetting::SetInstance(GameSetting{});
  const std::pair<int, int> needs[] = {{1, 20}, {2, 35}, {10, 155}};
  for (const auto& [level, need] : needs) EXPECT_EQ(RecordUtil::GetLevelUpExp(level), need) << level;
}

}  // namespace
