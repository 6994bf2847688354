// The level formula through the helpers, the skill-type relation, the time formats, the shock
// levels and the rounding of points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/level_formula.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

TEST(CaculateProperty, ForwardsToTheLevelFormula) {
  struct Case {
    int level;
    float a, b;
    int expected;
  };
  // The results follow a * (level - 1) + b, rounded half to even: level 10 gives 15 * 9 + 20 =
  // 155, and at level 2 a sum of 2.5 gives 2 while 3.5 gives 4. Level 0 is not raised to 1, so it
  // subtracts one step.
  const Case cases[] = {
      {2, 0.1f, 2.4f, 2},  // 2.5f exactly in float steps: half to even
      {1, 7.0f, 3.5f, 4},  // round(b)
      {2, 1.0f, 1.5f, 2},
      {2, 1.0f, 2.5f, 4},
      {0, 2.0f, 5.0f, 3},  // round(b - a)
      {10, 15.0f, 20.0f, 155},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(GameHelper::CaculateProperty(c.level, c.a, c.b), c.expected);
    // Ties the helper to the free function, so the two cannot drift apart even if the expected
    // numbers above are changed.
    EXPECT_EQ(GameHelper::CaculateProperty(c.level, c.a, c.b), ::CaculateProperty(c.level, c.a, c.b));
  }
}

TEST(GetSkillTypeRalation, TheCircleOfAttacksTheCounterAndTheDefence) {
  using S = SkillType;
  struct Case {
    SkillType a, b;
    int expected;
  };
  // 1 means that the first type wins, -1 that it loses. Cut beats Beat, Beat beats Stab and Stab
  // beats Cut; Counter beats the attacks and None, but Defense neither wins nor loses, not even
  // against Counter.
  const Case cases[] = {
      {S::Cut, S::Beat, 1},      {S::Beat, S::Cut, -1},      {S::Beat, S::Stab, 1},    {S::Stab, S::Beat, -1},
      {S::Stab, S::Cut, 1},      {S::Cut, S::Stab, -1},      {S::Counter, S::None, 1}, {S::None, S::Counter, -1},
      {S::Counter, S::Cut, 1},   {S::Stab, S::Counter, -1},  {S::Counter, S::Defense, 0},
      {S::Defense, S::Counter, 0}, {S::Defense, S::Cut, 0},  {S::Beat, S::Defense, 0}, {S::Cut, S::Cut, 0},
      {S::None, S::Stab, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.a)) + " vs " + std::to_string(static_cast<int>(c.b)));
    EXPECT_EQ(GameHelper::GetSkillTypeRalation(c.a, c.b), c.expected);
  }
}

// Swapping the sides must flip the sign for all 36 pairs. Where both sides are equal this forces
// 0, the only number that equals its own negative.
TEST(GetSkillTypeRalation, EveryPairReadsTheSameBothWays) {
  for (int a = 0; a <= 5; ++a)
    for (int b = 0; b <= 5; ++b) {
      SCOPED_TRACE(std::to_string(a) + " vs " + std::to_string(b));
      EXPECT_EQ(GameHelper::GetSkillTypeRalation(SkillType(a), SkillType(b)),
                -GameHelper::GetSkillTypeRalation(SkillType(b), SkillType(a)));
    }
}

// 6 and -1 lie just outside the valid range of 0 to 5. Either side may be the bad one, and each
// such call answers 0 and writes one log line.
TEST(GetSkillTypeRalation, ANumberThatIsNoSkillTypeWinsNothing) {
  engine::World world;
  engine::LogCapture log(world.log());
  EXPECT_EQ(GameHelper::GetSkillTypeRalation(SkillType(6), SkillType::Cut), 0);
  EXPECT_EQ(GameHelper::GetSkillTypeRalation(SkillType::Counter, SkillType(-1)), 0);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FormatTime, MinutesAndSecondsAndHoursMinutesSeconds) {
  struct Case {
    int seconds;
    const char* ms;
    const char* hms;
  };
  // The short format never turns minutes into hours, so 3725 s is 62:05 there and 01:02:05 in the
  // long one. Two digits are a minimum width, not a limit: 360000 s gives 6000:00 and 100:00:00.
  // Negative times show as zero.
  const Case cases[] = {
      {0, "00:00", "00:00:00"},      {59, "00:59", "00:00:59"},     {60, "01:00", "00:01:00"},
      {605, "10:05", "00:10:05"},    {3599, "59:59", "00:59:59"},   {3600, "60:00", "01:00:00"},
      {3725, "62:05", "01:02:05"},   {35999, "599:59", "09:59:59"}, {36000, "600:00", "10:00:00"},
      {360000, "6000:00", "100:00:00"}, {-5, "00:00", "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(GameHelper::FormatTimeMS(c.seconds), c.ms);
    EXPECT_EQ(GameHelper::FormatTimeHMS(c.seconds), c.hms);
  }
}

// Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Rounding halves up or away from
// zero would fail on the first component.
TEST(RoundToVector3Int, EachComponentHalfToEven) {
  EXPECT_EQ(GameHelper::RoundToVector3Int({2.5f, 3.5f, -2.5f}), (Vec3Int{2, 4, -2}));
  EXPECT_EQ(GameHelper::RoundToVector3Int({0.49f, -0.51f, 7.0f}), (Vec3Int{0, -1, 7}));
}

TEST(ParseShockParam, VibratesByTheLevelAtTheIndex) {
  struct Case {
    const char* param;
    int index;
    std::vector<std::string> strength;  // what was vibrated, if anything
  };
  // The index counts from 0, and levels 1, 2 and 3 give Light, Medium and Heavy. An index outside
  // the list (3 or -1), a level above 3 and an entry that is no number vibrate nothing.
  const Case cases[] = {
      {"1,2,3", 0, {"Light"}}, {"1,2,3", 1, {"Medium"}}, {"1,2,3", 2, {"Heavy"}},
      {"1,2,3", 3, {}},        {"3", -1, {}},            {"0,4", 1, {}},
      {"x,2", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.param) + " @" + std::to_string(c.index));
    // A new world per case brings an empty recorder, so the single call expected below can only
    // come from this case.
    engine::World world;
    GameHelper::ParseShockParam(c.param, c.index);
    const auto& calls = world.Get<engine::PlatformRecorder>().calls();
    if (c.strength.empty()) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].name, "TapticImpact");
      EXPECT_EQ(calls[0].args, c.strength);
    }
  }
}

TEST(ParseShockParam, LogsTheLevelItRead) {
  engine::World world;
  engine::LogCapture log(world.log());
  GameHelper::ParseShockParam("2,5", 1);
  ASSERT_EQ(log.lines().size(), 1u);
  // Index 1 of "2,5" is 5, and the log shows it as read, although it is above the highest level
  // with a strength.
  EXPECT_EQ(log.lines()[0].text, "shockLevel:5");
}

}  // namespace
