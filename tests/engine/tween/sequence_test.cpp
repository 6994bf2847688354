/*
 * Plays sequences frame by frame and compares a journal of start, end and callback notes with the
 * expected order. Most tests build a sequence through the manager, advance the test world with
 * Frames (a count of frames) or Run (a span of seconds), then look at the journal and at the
 * floats the tweens write. Build gives several tests one shared timeline with overlapping parts.
 * Steps such as 0.125 and 0.25 are exact in binary, which lets many of the values on the way be
 * compared with plain equality.
 */
#include "engine/tween/sequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_world.hpp"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class SequenceTest : public TweenWorld {
 protected:
  // A linear float tween on `x` that notes its start and end in the journal.
  TweenRef Noted(const std::string& name, float& x, float to, float seconds) {
    // The lambdas hold x by reference and the name by value: x has to outlive the tween, while the
    // name may be a temporary.
    return tweens.To([&x] { return x; }, [&x](float v) { x = v; }, to, seconds)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { journal.push_back(name + " start"); })
        .OnComplete([this, name] { journal.push_back(name + " end"); });
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  // a: 0..1, cb1 at 1, interval to 1.5, b: 1.5..2, c inserted at 0.25..0.75, cb0 at 0,
  // d joined with b: 1.5..1.75.
  SequenceRef Build() {
    // Insert and InsertCallback take absolute times and leave the end where it is, so the length
    // is 1 + 0.5 + 0.5 = 2 s. Join starts d together with b, the tween appended last, and must
    // therefore come straight after it.
    return tweens.CreateSequence()
        .Append(Noted("a", a, 1, 1.0f))
        .AppendCallback(Note("cb1"))
        .AppendInterval(0.5f)
        .Append(Noted("b", b, 1, 0.5f))
        .Join(Noted("d", d, 1, 0.25f))
        .Insert(0.25f, Noted("c", c, 1, 0.5f))
        .InsertCallback(0.0f, Note("cb0"))
        .OnComplete(Note("done"));
  }
  // Tests that build more than once clear this and zero the floats first, or notes from the
  // earlier pass would break the comparison.
  Journal journal;
  float a = 0, b = 0, c = 0, d = 0;
};

// Where two entries share a time, the one added first comes first: a starts before cb0 at 0, and b
// before d at 1.5. At 1 s the end of a is noted before cb1, which was appended after it.
const Journal kOrder = {"a start", "cb0", "c start", "c end", "a end", "cb1",
                        "b start", "d start", "d end", "b end", "done"};

TEST_F(SequenceTest, AppendsInsertsCallbacksAndIntervalsInTimeOrder) {
  SequenceRef seq = Build();
  EXPECT_FLOAT_EQ(seq.length(), 2.0f);
  Frames(1, 0.125);
  EXPECT_EQ(journal, (Journal{"a start", "cb0"}));
  EXPECT_EQ(a, 0.125f);
  Run(1.0, 0.125);  // t = 1.125
  EXPECT_EQ(journal, (Journal{"a start", "cb0", "c start", "c end", "a end", "cb1"}));
  EXPECT_EQ(b, 0.0f) << "the interval holds b back";
  Run(1.0, 0.125);
  EXPECT_EQ(journal, kOrder);
  EXPECT_EQ(a + b + c + d, 4.0f);
}

TEST_F(SequenceTest, OneLongStepPlaysInTheSameOrder) {
  // A step of 10 s swallows the whole timeline at once, while 0.3 does not land on borders such as
  // 0.25 or 1.0. The order has to come from the timeline and not from which frame notices an
  // entry.
  for (double step : {10.0, 0.3, 1.0 / 60.0}) {
    SCOPED_TRACE(step);
    journal.clear();
    a = b = c = d = 0;
    Build();
    Run(2.0, step);
    EXPECT_EQ(journal, kOrder);
    EXPECT_EQ(a + b + c + d, 4.0f);
  }
}

// The second tween is relative, so its end depends on when its start is read: 10 + 5 = 15 if read
// after the first has finished, but 5 if read when the sequence is built.
TEST_F(SequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftTheValue) {
  for (double step : {0.25, 10.0}) {
    float x = 0;
    auto get = [&x] { return x; };
    auto set = [&x](float v) { x = v; };
    tweens.CreateSequence()
        .Append(tweens.To(get, set, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Append(tweens.To(get, set, 5.0f, 1.0f).SetEase(Ease::Linear).SetRelative());
    // The values on the way exist only with the small step: 5 at 0.5 s, and 10 + 2.5 = 12.5 at 1.5
    // s. The 10 s step goes straight to the end, with both tweens played inside one frame.
    if (step < 1) {
      Frames(2, step);
      EXPECT_EQ(x, 5.0f);
      Frames(4, step);
      EXPECT_EQ(x, 12.5f);
    }
    Run(2.0, step);
    EXPECT_EQ(x, 15.0f);
  }
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
  float x = 0;
  TweenRef inner = tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetId("inner");
  SequenceRef seq = tweens.CreateSequence().Append(inner).SetId("outer");
  EXPECT_FALSE(inner.IsActive()) << "its own ref lets go";
  // The sequence counts as one active tween however many it holds, and ids of nested tweens cannot
  // be found through the manager.
  EXPECT_EQ(tweens.activeCount(), 1);
  EXPECT_FALSE(tweens.IsTweening("inner"));
  EXPECT_EQ(tweens.Kill("inner"), 0);
  inner.SetDelay(5).Kill();  // does nothing now
  Run(1.0);
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillSilentlyOrCompleting) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    journal.clear();
    a = b = c = d = 0;
    GameObject* owner = world.CreateGameObject("owner");
    Build().SetTarget(owner).SetId("intro");
    Frames(3, 0.125);
    EXPECT_TRUE(tweens.IsTweening(owner));
    // Returns 1 for the sequence itself, not one for each of its four tweens.
    EXPECT_EQ(tweens.Kill("intro", complete), 1);
    if (complete) {
      EXPECT_EQ(journal, kOrder) << "the rest plays out at once, callbacks included";
      EXPECT_EQ(a + b + c + d, 4.0f);
    } else {
      // At 0.375 s c has been running since 0.25, so its start is in the journal but its end at
      // 0.75 is not.
      EXPECT_EQ(journal, (Journal{"a start", "cb0", "c start"}));
      EXPECT_EQ(a, 0.375f);
    }
    const Journal atKill = journal;
    Run(3.0);
    EXPECT_EQ(journal, atKill);
    EXPECT_FALSE(tweens.IsTweening(owner));
  }
}

// Each new loop puts x back to 0 before playing on. Without the rewind the second loop would run
// from 10 to 10 and x would not read 2.5 at 1.25 s.
TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndRepeatTheCallbacks) {
  float x = 0;
  int calls = 0, completes = 0;
  std::vector<float> atCall;
  tweens.CreateSequence()
      .Append(tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(Ease::Linear))
      .AppendCallback([&] {
        ++calls;
        atCall.push_back(x);
      })
      .SetLoops(3)
      .OnComplete([&] { ++completes; });
  Frames(10, 0.125);  // 1.25 s: second loop, a quarter in
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(x, 2.5f) << "rewound to the start it read once, then played again";
  Run(2.0, 0.125);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(atCall, (std::vector<float>{10, 10, 10}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(x, 10.0f);
}

TEST_F(SequenceTest, YoyoPlaysBackwardsThroughItsCallbacks) {
  float x = 0;
  journal.clear();
  tweens.CreateSequence()
      .AppendCallback(Note("begin"))
      .Append(tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("half"))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("done"));
  Frames(12, 0.125);  // 1.5 s: half way back
  EXPECT_EQ(x, 5.0f);
  // The second "half" is noted on the way back, at 1.5 s, exactly where the twelfth frame lands.
  // "begin" sits at time 0, so it comes again when the backward loop ends, just before "done".
  EXPECT_EQ(journal, (Journal{"begin", "half", "half"}));
  Run(1.0, 0.125);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(journal, (Journal{"begin", "half", "half", "begin", "done"}));
}

TEST_F(SequenceTest, DelayAndNestedSequence) {
  float x = 0, y = 0;
  SequenceRef inner = tweens.CreateSequence()
                          .AppendInterval(0.5f)
                          .Append(tweens.To([&] { return y; }, [&](float v) { y = v; }, 4.0f, 0.5f));
  tweens.CreateSequence()
      .Append(tweens.To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 0.5f))
      .Append(inner)
      .SetDelay(1.0f);
  // Uses up the delay and nothing more. The next second plays x for 0.5 s and then the inner
  // interval for 0.5 s, which is why y is still 0 at 2 s and needs the last half second.
  Run(1.0, 0.25);
  EXPECT_EQ(x, 0.0f);
  Run(1.0, 0.25);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 0.0f);
  Run(0.5, 0.25);
  EXPECT_EQ(y, 4.0f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, OnlyCallbacksCompletesInOneStep) {
  journal.clear();
  tweens.CreateSequence().AppendCallback(Note("one")).AppendCallback(Note("two")).OnComplete(Note("done"));
  Frames(1);
  EXPECT_EQ(journal, (Journal{"one", "two", "done"}));
}

// The owner is set on the sequence alone; the nested tweens have no target of their own and still
// stop with it.
TEST_F(SequenceTest, DestroyedTargetOfTheSequenceStopsEverything) {
  GameObject* owner = world.CreateGameObject("owner");
  Build().SetTarget(owner);
  Frames(3, 0.125);
  world.Destroy(owner);
  const Journal atDestroy = journal;
  const float sum = a + b + c + d;
  Run(3.0);
  EXPECT_EQ(journal, atDestroy);
  EXPECT_EQ(a + b + c + d, sum);
}

TEST_F(SequenceTest, DestroyedTargetOfANestedTweenSilencesOnlyIt) {
  GameObject* owner = world.CreateGameObject("owner");
  float x = 0, y = 0;
  int yCompletes = 0;
  journal.clear();
  tweens.CreateSequence()
      .Append(tweens.To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
                  .SetTarget(owner)
                  .OnComplete([&] { ++yCompletes; }))
      .Join(tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f))
      .AppendCallback(Note("after"));
  // Half way through both tweens. From here y must hold its value without completing, while x and
  // the callback at 1 s carry on as if nothing had happened.
  Frames(2, 0.25);
  world.Destroy(owner);
  const float yAt = y;
  Run(1.0, 0.25);
  EXPECT_EQ(y, yAt);
  EXPECT_EQ(yCompletes, 0);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(journal, (Journal{"after"}));
}

TEST_F(SequenceTest, RefusesStartedTweensAndChangesAfterItStarted) {
  LogCapture capture(world.log());
  float x = 0, y = 0;
  TweenRef started = tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  // One frame is enough to start the tween, after which a sequence can no longer take it over.
  Frames(1);
  SequenceRef seq = tweens.CreateSequence().Append(started);
  EXPECT_TRUE(capture.Contains("already started"));
  EXPECT_TRUE(started.IsActive()) << "still running on its own";
  EXPECT_FLOAT_EQ(seq.length(), 0.0f);

  SequenceRef other = tweens.CreateSequence().AppendInterval(1.0f);
  Frames(1);
  // Emptied so that the next check cannot be met by the message from the refused tween above.
  capture.Clear();
  other.Append(tweens.To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f));
  EXPECT_TRUE(capture.Contains("cannot change"));
  EXPECT_FLOAT_EQ(other.length(), 1.0f);

  SequenceRef self = tweens.CreateSequence();
  self.Append(self);
  EXPECT_TRUE(capture.Contains("itself"));
}

TEST_F(SequenceTest, EndlessNestedTweenPlaysOneLoop) {
  float x = 0;
  SequenceRef seq = tweens.CreateSequence().Append(
      tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo));
  // An endless tween has no length to place on a timeline, so one loop of 0.5 s counts. The Yoyo
  // way back is not played either, and x stays at 1.
  EXPECT_FLOAT_EQ(seq.length(), 0.5f);
  Run(1.0);
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, SequenceBuiltInACallbackStartsOnTheNextStep) {
  float x = 0;
  tweens.DelayedCall(0.25f, [&] {
    tweens.CreateSequence().Append(tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                                       .SetEase(Ease::Linear));
  });
  Frames(1, 0.25);
  // The sequence is made during this step and must wait for the next one, which it then takes in
  // full: 0.25 of a linear second.
  EXPECT_EQ(x, 0.0f);
  Frames(1, 0.25);
  EXPECT_EQ(x, 0.25f);
}

}  // namespace
}  // namespace engine
