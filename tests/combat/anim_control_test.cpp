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

namespace {

using actor_test::ActorWorld;

// Whoever asks for a stop, the relay ends it: a caller that stops its routines and delayed
// calls (as a dying actor does), or that is gone, cannot leave the model frozen.
struct CallerFate {
  std::string name;
  void (*after)(engine::World& world, engine::Component& caller);
};

class AnimControlStopOwnership : public ::testing::TestWithParam<CallerFate> {};

TEST_P(AnimControlStopOwnership, TheModelMovesAgainOnTime) {
  ActorWorld w(true);
  w.relay->HitStop_AS = 30;  // half a second
  w.driver.Frames(1);
  engine::GameObject* callerObject = w.world().CreateGameObject("Caller");
  engine::Component* caller = callerObject->AddComponent<actor_test::Probe>();
  const float start = w.now();
  w.relay->HitLags();
  GetParam().after(w.world(), *caller);
  ASSERT_TRUE(w.driver.Advance(0.3f));
  EXPECT_EQ(w.animator->speed(), 0.0f) << "the stop runs its length";
  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->speed() == 1.0f; }, 2.0f));
  EXPECT_NEAR(w.now() - start, 0.5f, 1.5f / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimControlStopOwnership,
    ::testing::Values(CallerFate{"CallerStopsItsRoutinesAndDelayedCalls",
                                 [](engine::World&, engine::Component& c) {
                                   c.StopAllRoutines();
                                   c.CancelAllInvokes();
                                 }},
                      CallerFate{"CallerIsDestroyed",
                                 [](engine::World& world, engine::Component& c) { world.Destroy(c.gameObject()); }},
                      CallerFate{"TheActorStopsItsOwnDelayedCalls",
                                 [](engine::World& world, engine::Component&) {
                                   for (Role* role : world.FindObjectsOfType<Role>()) {
                                     role->StopAllRoutines();
                                     role->CancelAllInvokes();
                                   }
                                 }}),
    [](const ::testing::TestParamInfo<CallerFate>& p) { return p.param.name; });

// The reset a revived or reset actor calls: speed 1 at once, nothing left to fire, and a new stop
// afterwards runs its own full length.
TEST(AnimControlHitStop, LagsRestoreEndsAPendingStopAtOnceAndForGood) {
  ActorWorld w(true);
  w.relay->HitStop_AS = 30;  // 0.5 s
  w.relay->HitStop_AO = 12;  // 0.2 s
  w.driver.Frames(1);
  w.relay->HitLags();
  ASSERT_TRUE(w.driver.Advance(0.1f));
  w.relay->LagsRestore();
  EXPECT_EQ(w.animator->speed(), 1.0f);
  EXPECT_FALSE(w.relay->isStopped());
  EXPECT_FALSE(w.relay->IsInvoking(AnimControl::kRestoreInvoke));

  // A new, shorter stop started before the first one's old end outlasts that end.
  ASSERT_TRUE(w.driver.Advance(0.3f));
  const float start = w.now();
  w.relay->BeHitLags();
  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->speed() == 1.0f; }, 2.0f));
  EXPECT_NEAR(w.now() - start, 0.2f, 1.5f / 60.0f);
}

// The hit-stops are authored in frames and read as seconds from the first frame; a stop asked
// for before it still lasts its frames.
TEST(AnimControlHitStop, AStopBeforeTheFirstFrameLastsItsFrames) {
  ActorWorld w(true);
  w.relay->HitStop_AO = 6;  // 0.1 s
  const float start = w.now();
  w.relay->BeHitLags();
  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->speed() == 1.0f; }, 10.0f));
  EXPECT_NEAR(w.now() - start, 0.1f, 1.5f / 60.0f);
}

}  // namespace
