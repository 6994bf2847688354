/*
 * Exercises the tween manager's bookkeeping: kills by id and by target, destroyed targets, time
 * scale, pausing, callbacks that change the tween list, and refs that outlive their tween. Most
 * tests use Make, which ties a linear tween to a Probe, then step the world and compare the
 * probe's value and counters. Counting setter calls shows that a finished tween is silent even
 * where the value alone would look right. Two tests create worlds of their own to cover lifetime
 * and separation, and the last one measures heap use while many tweens run.
 */
#include "engine/tween/tween_manager.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_world.hpp"

namespace engine {
namespace {

class TweenManagerTest : public TweenWorld {
 protected:
  // A linear float tween 0 -> 10 over a second that counts its setter calls.
  struct Probe {
    float value = 0;
    int sets = 0;
    int completes = 0;
  };
  TweenRef Make(Probe& p, float duration = 1.0f) {
    // The callbacks hold p by reference, so the probe must live for as long as the world still
    // steps the tween. The value goes from 0 to 10 in a linear second by default, so a quarter
    // second adds 2.5.
    return tweens.To([&p] { return p.value; }, [&p](float v) { p.value = v; ++p.sets; }, 10.0f, duration)
        .SetEase(Ease::Linear)
        .OnComplete([&p] { ++p.completes; });
  }
};

// ---- kill

struct KillCase {
  const char* name;
  // Chooses between the target and the id for the kill; the tween under test carries both.
  bool byTarget;
  bool complete;
};

TEST_F(TweenManagerTest, KillByIdOrTargetWithOrWithoutCompleting) {
  const KillCase cases[] = {{"id, silently", false, false},
                            {"id, completing", false, true},
                            {"target, silently", true, false},
                            {"target, completing", true, true}};
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* owner = world.CreateGameObject("owner");
    GameObject* other = world.CreateGameObject("other");
    Probe killed, kept;
    Make(killed).SetId("enter").SetTarget(owner);
    Make(kept).SetId("leave").SetTarget(other);
    Frames(1, 0.25);
    EXPECT_TRUE(c.byTarget ? tweens.IsTweening(owner) : tweens.IsTweening("enter"));

    const int reached = c.byTarget ? tweens.Kill(owner, c.complete) : tweens.Kill("enter", c.complete);
    EXPECT_EQ(reached, 1);
    // One 0.25 s frame has run: a silent kill leaves 10 * 0.25 = 2.5, a completing one jumps to
    // 10.
    EXPECT_EQ(killed.value, c.complete ? 10.0f : 2.5f);
    EXPECT_EQ(killed.completes, c.complete ? 1 : 0);
    EXPECT_FALSE(tweens.IsTweening(owner));
    EXPECT_FALSE(tweens.IsTweening("enter"));

    const int setsAtKill = killed.sets;
    // Two more seconds, enough for the kept tween to finish and for a killed one still being
    // stepped to show itself.
    Frames(8, 0.25);
    EXPECT_EQ(killed.sets, setsAtKill) << "nothing more after a kill";
    EXPECT_EQ(killed.completes, c.complete ? 1 : 0);
    EXPECT_EQ(kept.value, 10.0f) << "the other tween ran on";
    EXPECT_EQ(kept.completes, 1);
    world.Destroy(owner);
    world.Destroy(other);
  }
}

TEST_F(TweenManagerTest, CompletingDuringTheDelayReadsTheStartFirst) {
  float x = 4;
  std::vector<float> seen;
  tweens.To([&] { return x; }, [&](float v) { x = v; seen.push_back(v); }, 10.0f, 1.0f)
      .SetDelay(5)
      .SetRelative()
      .SetId("late");
  Frames(1);
  tweens.Kill("late", true);
  // The tween is relative and x starts at 4, so the end is 4 + 10 = 14. Had the start not been
  // read during the delay, the end would be 10. The setter runs once, with no value in between.
  EXPECT_EQ(seen, (std::vector<float>{14.0f}));
}

TEST_F(TweenManagerTest, KillReachesEveryTweenWithTheIdOrTarget) {
  GameObject* owner = world.CreateGameObject("owner");
  Probe a, b, c;
  Make(a).SetId("shake");
  Make(b).SetId("shake").SetTarget(owner);
  Make(c).SetTarget(owner);
  EXPECT_EQ(tweens.Kill("shake"), 2);
  // The tween on b has both the id and the target, and the first kill has already taken it. That
  // leaves c, hence 1 and not 2.
  EXPECT_EQ(tweens.Kill(owner), 1);
  EXPECT_EQ(tweens.Kill("shake"), 0);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, KillAndIsTweeningIgnoreNothingAndUnknowns) {
  Probe p;
  Make(p);
  // The cast picks the overload that takes an object. The tween made above has neither target nor
  // id, and a null pointer or an empty id must not match it.
  EXPECT_EQ(tweens.Kill(static_cast<const Object*>(nullptr)), 0);
  EXPECT_EQ(tweens.Kill("nobody"), 0);
  EXPECT_FALSE(tweens.IsTweening(static_cast<const Object*>(nullptr)));
  EXPECT_FALSE(tweens.IsTweening(""));
  EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenManagerTest, KillAllCompleting) {
  Probe a, b;
  Make(a);
  Make(b, 3.0f);
  // No frame has run yet, so both tweens complete from their very start, whatever their duration.
  EXPECT_EQ(tweens.KillAll(true), 2);
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(b.completes, 1);
}

// ---- targets

TEST_F(TweenManagerTest, DestroyedTargetEndsTheTweenSilently) {
  GameObject* owner = world.CreateGameObject("owner");
  Probe onObject, onComponent;
  bool updatedAfter = false;
  bool destroyed = false;
  // The flag turns true only if an update arrives after the owner is destroyed; updates before
  // that store false.
  Make(onObject).SetTarget(owner).OnUpdate([&] { updatedAfter = destroyed; });
  Make(onComponent).SetTarget(owner->transform());  // any component can be a target
  Frames(10);
  world.Destroy(owner);
  destroyed = true;
  // Counts are taken after the destroy, so the 120 frames that follow must add nothing to them.
  const int a = onObject.sets, b = onComponent.sets;
  EXPECT_FALSE(tweens.IsTweening(owner));
  Frames(120);
  EXPECT_EQ(onObject.sets, a);
  EXPECT_EQ(onComponent.sets, b);
  EXPECT_EQ(onObject.completes + onComponent.completes, 0);
  EXPECT_FALSE(updatedAfter);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, TargetDestroyedByAnEarlierTweenInTheSameStep) {
  GameObject* owner = world.CreateGameObject("owner");
  Probe victim;
  float trigger = 0;
  // Made before the victim so that it is stepped first: its completion destroys the owner while
  // the victim's turn in the same step is still to come.
  tweens.To([&] { return trigger; }, [&](float v) { trigger = v; }, 1.0f, 0.1f).OnComplete([&] {
    world.Destroy(owner);
  });
  Make(victim).SetTarget(owner);
  Run(0.1);
  const int sets = victim.sets;
  Frames(60);
  EXPECT_EQ(victim.sets, sets);
  EXPECT_EQ(victim.completes, 0);
}

TEST_F(TweenManagerTest, TweenOnAnAlreadyDestroyedTargetNeverRuns) {
  GameObject* owner = world.CreateGameObject("owner");
  world.Destroy(owner);
  Probe p;
  // The target is already gone when it is set, so not even a first setter call or a completion may
  // happen.
  Make(p).SetTarget(owner);
  Frames(120);
  EXPECT_EQ(p.sets, 0);
  EXPECT_EQ(p.completes, 0);
}

// ---- time

TEST_F(TweenManagerTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  world.SetTimeScale(0);
  Probe scaled, unscaled;
  Make(scaled);
  Make(unscaled).SetUnscaled();
  Run(1.0);
  EXPECT_EQ(unscaled.value, 10.0f);
  EXPECT_EQ(unscaled.completes, 1);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_EQ(tweens.activeCount(), 1);
  world.SetTimeScale(2);
  // Half a second at time scale 2 is one scaled second, the whole length of the waiting tween.
  Run(0.5);
  EXPECT_EQ(scaled.value, 10.0f);
}

TEST_F(TweenManagerTest, PauseHoldsATweenAndPlayResumesIt) {
  Probe p;
  TweenRef t = Make(p).SetId("bar");
  Frames(1, 0.25);
  EXPECT_EQ(tweens.Pause("bar"), 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Frames(4, 0.25);
  EXPECT_EQ(p.value, 2.5f);
  t.Play();
  // Resumes from the quarter already played. The four paused frames do not count, so one more
  // gives 5.0 and not the end value.
  Frames(1, 0.25);
  EXPECT_EQ(p.value, 5.0f);
  EXPECT_TRUE(tweens.IsTweening("bar")) << "paused tweens count as tweening";
}

// ---- callbacks

TEST_F(TweenManagerTest, KillingItselfFromItsOwnOnUpdate) {
  for (bool complete : {false, true}) {
    Probe p;
    TweenRef t = Make(p).SetId("self");
    t.OnUpdate([&] {
      // With steps of 0.125 s the value is exactly 5.0 at half a second, so the silent kill stops
      // there. The completing kill ends a tween from inside its own update and must still complete
      // it just once.
      if (p.value >= 5.0f) tweens.Kill("self", complete);
    });
    Run(2.0, 0.125);
    EXPECT_EQ(p.value, complete ? 10.0f : 5.0f);
    EXPECT_EQ(p.completes, complete ? 1 : 0);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenManagerTest, KillingOthersFromCallbacksBeforeAndAfterThemInTheList) {
  Probe before, after;
  Make(before).SetId("before");
  float x = 0;
  // Sits between the other two in the list, so its completion kills one tween that has already
  // been stepped and one whose turn is still to come.
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).OnComplete([&] {
    tweens.Kill("before");
    tweens.Kill("after", true);
  });
  Make(after).SetId("after");
  Run(0.5, 0.125);
  EXPECT_EQ(before.value, 5.0f) << "stepped before the kill in this step";
  EXPECT_EQ(after.value, 10.0f);
  EXPECT_EQ(after.completes, 1);
  const int sets = before.sets + after.sets;
  Frames(10);
  EXPECT_EQ(before.sets + after.sets, sets);
}

TEST_F(TweenManagerTest, KillCompletingTwoTweensThatKillEachOther) {
  Probe a, b;
  // This replaces the OnComplete set by Make, which is why the counter is raised by hand here.
  Make(a).SetId("a").OnComplete([&] {
    ++a.completes;
    tweens.Kill("b", true);
  });
  Make(b).SetId("b").OnComplete([&] {
    ++b.completes;
    tweens.Kill("a", true);
  });
  // Completing a kills b, whose completion asks for a again. That second request must find a
  // already ending, or the two would call each other without end.
  tweens.Kill("a", true);
  EXPECT_EQ(a.completes, 1);
  EXPECT_EQ(b.completes, 1);
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(b.value, 10.0f);
}

TEST_F(TweenManagerTest, TweenMadeInACallbackStartsOnTheNextStep) {
  Probe chained;
  tweens.DelayedCall(0.25f, [&] { Make(chained); });
  Frames(1, 0.25);
  EXPECT_EQ(chained.sets, 0) << "made during the step: waits for the next";
  // The delayed call itself is finished and gone; the one left is the tween it made.
  EXPECT_EQ(tweens.activeCount(), 1);
  Frames(1, 0.25);
  EXPECT_EQ(chained.value, 2.5f) << "then takes the whole of that step";
}

TEST_F(TweenManagerTest, ChainOfZeroLengthTweensAdvancesOneLinkPerStep) {
  int links = 0;
  std::function<void()> next = [&] {
    ++links;
    if (links < 5) tweens.DelayedCall(0, next);
  };
  // A link made during a step waits for the next one. If new tweens ran in the step that made
  // them, all five links would go through in the first frame.
  tweens.DelayedCall(0, next);
  Frames(1);
  EXPECT_EQ(links, 1);
  Frames(3);
  EXPECT_EQ(links, 4);
}

TEST_F(TweenManagerTest, OnStartRunsWhenTheDelayEnds) {
  std::vector<std::string> log;
  float x = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
      .SetDelay(0.5f)
      .OnStart([&] { log.push_back("start@" + std::to_string(world.time().frameCount)); })
      .OnComplete([&] { log.push_back("complete@" + std::to_string(world.time().frameCount)); });
  Frames(4, 0.25);
  // With frames of 0.25 s the 0.5 s delay ends on frame 2 and the 0.5 s tween on frame 4. OnStart
  // belongs to the end of the delay, not to the moment the tween is made.
  EXPECT_EQ(log, (std::vector<std::string>{"start@2", "complete@4"}));
}

// ---- refs

TEST_F(TweenManagerTest, RefReadsInactiveOnceTheTweenEnds) {
  Probe p;
  TweenRef t = Make(p, 0.1f);
  EXPECT_TRUE(t.IsActive());
  Run(0.2);
  EXPECT_FALSE(t.IsActive());
  t.SetDelay(3).SetEase(Ease::InQuad).Kill(true);  // harmless
  Probe q;
  TweenRef u = Make(q);  // may reuse the slot
  // The old ref must not come to life again through a newer tween, even one stored in the same
  // place.
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(u.IsActive());
  TweenRef empty;
  EXPECT_FALSE(empty.IsActive());
  empty.SetId("x").Kill();
}

TEST(TweenRefLifetime, RefOutlivesItsWorld) {
  // Declared outside the block so that it is still there after the world and its manager are
  // destroyed.
  TweenRef t;
  {
    World w;
    float x = 0;
    t = w.Get<TweenManager>().To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(t.manager(), nullptr);
  // Completing through this ref must do nothing: x, which the setter writes to, went away with the
  // block.
  t.SetEase(Ease::Linear).Kill(true);
}

TEST(TweenWorlds, EachWorldStepsOnlyItsOwnTweens) {
  float a = 0, b = 0;
  {
    World first;
    first.Get<TweenManager>().To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f);
    // The first world is stepped and destroyed before the second exists, so a keeps its 1.0 only
    // if the second manager leaves it alone.
    first.RunFrames(60);
  }
  World second;
  second.Get<TweenManager>().To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f);
  second.RunFrames(60);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
}

// ---- steady state

TEST_F(TweenManagerTest, StepsAllocateNothingOnceTheTweensAreMade) {
  // Sized before any tween is made: the lambdas hold a reference to the vector and index into it.
  std::vector<float> values(1000);
  for (int i = 0; i < 1000; ++i)
    tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f + i, 100.0f)
        .SetEase(i % 2 ? Ease::InOutSine : Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  // Lets the tweens start before the first reading, so that whatever is set up on the first steps
  // is not counted. Endless loops of 100 s keep all 1000 active throughout.
  Frames(2);
  const auto before = mallinfo2();
  Frames(100);
  const auto after = mallinfo2();
  // Bytes in use and the number of chunks held stay put (also holds under a sanitizer, which
  // reports zeros).
  EXPECT_EQ(after.uordblks, before.uordblks);
  // Large blocks mapped straight from the system are counted apart from the ordinary heap, so both
  // figures have to be compared.
  EXPECT_EQ(after.hblks, before.hblks);
  EXPECT_EQ(tweens.activeCount(), 1000);
}

}  // namespace
}  // namespace engine
