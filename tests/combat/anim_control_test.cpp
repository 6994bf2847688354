// The model relay: one pending trigger at a time, the clip queries, and the hit-stop that
// freezes the model for game time and ends at the later restore when stops overlap.
#include "combat/anim_control.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.hpp"
#include "tests/combat/actor_test_world.hpp"

namespace {

using actor_test::ActorWorld;

TEST(AnimControlTrigger, ASecondTriggerResetsTheFirstAndTheFirstCallResetsNothing) {
  ActorWorld w(true);
  engine::LogCapture log(w.world().log());
  w.animator->SetTrigger("B");  // set by someone else, not through the relay
  w.relay->SetTrigger("A");
  EXPECT_TRUE(w.animator->IsTriggerSet("A"));
  EXPECT_TRUE(w.animator->IsTriggerSet("B")) << "nothing was set through the relay before";

  w.relay->SetTrigger("player_Idle");
  EXPECT_FALSE(w.animator->IsTriggerSet("A"));
  EXPECT_TRUE(w.animator->IsTriggerSet("player_Idle"));
  EXPECT_EQ(w.relay->curTriggerName(), "player_Idle");
  EXPECT_EQ(log.Count("SetTrigger:A"), 1);
  EXPECT_EQ(log.Count("SetTrigger:player_Idle"), 1);
}

TEST(AnimControlTrigger, WithoutAnAnimatorItOnlyRemembers) {
  ActorWorld w(false, false);
  w.relay->SetTrigger("beHit");
  w.relay->SetTrigger("death");
  w.relay->Play("BossStart");
  EXPECT_EQ(w.relay->curTriggerName(), "death");
}

TEST(AnimControlPlay, EntersTheStateAtOnce) {
  ActorWorld w(true);
  w.relay->Play("Attack");
  EXPECT_TRUE(w.animator->IsInState("Attack"));
  EXPECT_EQ(w.animator->stateTime(), 0.0f);
}

struct ClipQuery {
  const char* clip;
  const char* function;  // null: the clip's length
  float expected;
};

class AnimControlClip : public ::testing::TestWithParam<ClipQuery> {};

TEST_P(AnimControlClip, LengthsAndFirstEventTimes) {
  const ClipQuery& q = GetParam();
  for (bool withAnimator : {true, false}) {
    ActorWorld w(false, withAnimator);
    const float got = q.function ? w.relay->GetClipEventTime(q.clip, q.function) : w.relay->GetClipTime(q.clip);
    const float missing = q.function ? -1.0f : 0.0f;
    EXPECT_FLOAT_EQ(got, withAnimator ? q.expected : missing) << q.clip << " " << (q.function ? q.function : "length");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimControlClip,
                         ::testing::Values(ClipQuery{"attack", nullptr, 1.25f}, ClipQuery{"beCounter", nullptr, 0.0f},
                                           ClipQuery{"attack", "OnHit", 0.75f},
                                           ClipQuery{"attack", "OnCounterCheck", 0.5f},
                                           ClipQuery{"attack", "OnDeriveStart", -1.0f},
                                           ClipQuery{"BossStart", "OnHit", -1.0f}));

TEST(AnimControlHitStop, TheDefaultOneFrameFreezesTheModelForASixtiethOfASecond) {
  ActorWorld w(true);
  w.driver.Frames(1);  // the relay's first frame turns frames into seconds
  EXPECT_FLOAT_EQ(w.relay->HitStop_AS, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(w.relay->HitStop_AO, 1.0f / 60.0f);

  const float start = w.now();
  w.relay->HitLags();
  EXPECT_EQ(w.animator->speed(), 0.0f);
  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->speed() == 1.0f; }, 1.0f));
  EXPECT_NEAR(w.now() - start, 1.0f / 60.0f, 1.0f / 60.0f + 1e-4f);
}

struct Overlap {
  std::string name;
  bool firstIsBlow;      // HitLags, else BeHitLags
  float secondAfter;     // seconds after the first stop that the second starts
  float expectedEnd;     // seconds after the first stop that the model moves again
};

class AnimControlOverlap : public ::testing::TestWithParam<Overlap> {};

// A blow stops for 12 frames (0.2 s), being hit for 3 frames (0.05 s).
TEST_P(AnimControlOverlap, EndsAtTheLaterRestore) {
  const Overlap& c = GetParam();
  ActorWorld w(true);
  w.relay->HitStop_AS = 12;
  w.relay->HitStop_AO = 3;
  w.driver.Frames(1);

  const float start = w.now();
  auto stop = [&](bool blow) { blow ? w.relay->HitLags() : w.relay->BeHitLags(); };
  stop(c.firstIsBlow);
  ASSERT_TRUE(w.driver.Advance(c.secondAfter));
  ASSERT_EQ(w.animator->speed(), 0.0f);
  stop(!c.firstIsBlow);

  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->speed() == 1.0f; }, 2.0f));
  EXPECT_NEAR(w.now() - start, c.expectedEnd, 1.5f / 60.0f);
  EXPECT_FALSE(w.relay->isStopped());
  w.driver.Frames(30);
  EXPECT_EQ(w.animator->speed(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimControlOverlap,
                         ::testing::Values(Overlap{"ShortStopInsideALongOne", true, 0.05f, 0.2f},
                                           Overlap{"LongStopOutlastsAShortOne", false, 0.0333f, 0.2333f}),
                         [](const ::testing::TestParamInfo<Overlap>& p) { return p.param.name; });

TEST(AnimControlHitStop, AModelSwitchedOffMidStopMovesAgainWhenShown) {
  ActorWorld w(true);
  w.relay->HitStop_AO = 30;
  w.driver.Frames(1);
  w.relay->BeHitLags();
  ASSERT_EQ(w.animator->speed(), 0.0f);
  w.model->SetActive(false);
  w.driver.Frames(60);
  w.model->SetActive(true);
  EXPECT_EQ(w.animator->speed(), 1.0f);
  EXPECT_FALSE(w.relay->isStopped());
}

TEST(AnimControlHitStop, AFrozenModelFiresNoEvents) {
  ActorWorld w(true);
  w.relay->HitStop_AS = 60;
  w.driver.Frames(1);
  w.relay->Play("Attack");
  w.relay->HitLags();
  w.driver.Advance(0.9f);
  EXPECT_TRUE(w.probe->heard.empty());
  EXPECT_FALSE(static_cast<Player*>(w.role)->isInInvincible());
  w.driver.Advance(0.5f);
  EXPECT_TRUE(static_cast<Player*>(w.role)->isInInvincible()) << "the clip runs on once the stop is over";
}

}  // namespace
