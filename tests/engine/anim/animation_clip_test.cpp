/*
 * Checks which events an animation clip reports for a stretch of state time, and what it yields
 * when sampled at one moment. Clip() builds small clips whose event names encode their times, and
 * Fired() gathers the names reported for a window, so an expected list shows both the choice and
 * the order of events. Looping clips much shorter than the window get their own cases, because the
 * number of reported cycles is capped.
 */
#include "engine/anim/animation_clip.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Names each event after its time in hundredths: 0.5 becomes "E50". The cast cuts off fractions,
// so times closer than 0.01 could share a name.
AnimationClip Clip(float length, bool loop, std::vector<float> eventTimes) {
  AnimationClip clip;
  clip.name = "c";
  clip.length = length;
  clip.loop = loop;
  for (float t : eventTimes) clip.events.push_back({t, "E" + std::to_string(static_cast<int>(t * 100)), {}});
  return clip;
}

std::vector<std::string> Fired(const AnimationClip& clip, double from, double to, bool includeFrom) {
  std::vector<std::string> out;
  clip.ForEachEventIn(from, to, includeFrom, [&](const AnimationEvent& e) {
    out.push_back(e.function);
    return true;
  });
  return out;
}

TEST(AnimationClipEvents, Windows) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    AnimationClip clip;
    // The window excludes from, unless includeFrom is set, and includes to. With length 0.5 and an
    // event at 0.25, the window 0.25 to 1.75 skips 0.25 and fires at 0.75, 1.25 and 1.75.
    double from, to;
    bool includeFrom;
    V expected;
  } cases[] = {
      {"end of window included", Clip(1, false, {0.5f}), 0.25, 0.5, false, V{"E50"}},
      {"start of window excluded", Clip(1, false, {0.5f}), 0.5, 0.75, false, V{}},
      {"first step includes time 0", Clip(1, false, {0}), 0, 0.25, true, V{"E0"}},
      {"later steps do not", Clip(1, false, {0}), 0, 0.25, false, V{}},
      {"event at the very end of a non-looping clip", Clip(1, false, {1}), 0.75, 3, false, V{"E100"}},
      {"past the end nothing more", Clip(1, false, {1}), 1, 3, false, V{}},
      {"loop wraps within one step", Clip(1, true, {0, 0.5f}), 0.75, 1.5, false, V{"E0", "E50"}},
      {"loop over three cycles", Clip(0.5f, true, {0.25f}), 0.25, 1.75, false, V{"E25", "E25", "E25"}},
      {"zero-length clip fires once, on entry", Clip(0, true, {0}), 0, 0.25, true, V{"E0"}},
      {"zero-length clip later", Clip(0, true, {0}), 0.25, 0.5, false, V{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fired(c.clip, c.from, c.to, c.includeFrom), c.expected);
  }
}

TEST(AnimationClipEvents, HugeStepKeepsTheLatestCycles) {
  AnimationClip clip = Clip(0.001f, true, {0});
  // The window spans about 100,000 cycles of 0.001 s. With one event per cycle, the size of the
  // list is the number of cycles reported.
  EXPECT_EQ(Fired(clip, 0.0005, 100.0, false).size(), static_cast<size_t>(AnimationClip::kMaxEventCycles + 1));
}

// A clip far shorter than a frame still fires its events, capped, however long it has run.
TEST(AnimationClipEvents, ATinyLoopingClipFiresTheLatestCyclesAtAnyStateTime) {
  // A 1/60 s step covers about 1.7e28 cycles of 1e-30 s, more than a 64-bit integer can count.
  // Near 1000 s, adding 1e-20 to a double does not change it, so stepping from cycle to cycle by
  // addition would never advance.
  struct Case {
    const char* name;
    float length;
    double from, to;
    bool includeFrom;
  } cases[] = {
      {"first step of a 1e-30 s clip", 1e-30f, 0, 1.0 / 60, true},
      {"a later step of it", 1e-30f, 5.0, 5.0 + 1.0 / 60, false},
      {"a 1e-20 s clip after a long while", 1e-20f, 1000.0, 1000.0 + 1.0 / 60, false},
      {"the smallest float", std::numeric_limits<float>::denorm_min(), 0.5, 0.5 + 1.0 / 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fired(Clip(c.length, true, {0}), c.from, c.to, c.includeFrom).size(),
              static_cast<size_t>(AnimationClip::kMaxEventCycles + 1));
  }
}

TEST(AnimationClipEvents, StopsWhenTheCallerAsks) {
  AnimationClip clip = Clip(1, true, {0.25f, 0.5f});
  int calls = 0;
  // The second call returns false, which ends the walk although later cycles up to 3 hold more
  // events, and ForEachEventIn passes that false on.
  EXPECT_FALSE(clip.ForEachEventIn(0, 3, true, [&](const AnimationEvent&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

TEST(AnimationClipSampling, SampleTimeWrapsOrHolds) {
  EXPECT_FLOAT_EQ(Clip(1, true, {}).SampleTime(2.25), 0.25f);
  EXPECT_FLOAT_EQ(Clip(1, false, {}).SampleTime(2.25), 1.0f);
  EXPECT_FLOAT_EQ(Clip(1, false, {}).SampleTime(0.5), 0.5f);
}

TEST(AnimationClipSampling, TracksHoldOutsideTheirKeysAndInterpolateOrStepInside) {
  // true makes the track interpolate: time 1 lies halfway between the keys, so each channel, alpha
  // included, is the mean of both. The fill track below passes false and keeps 0 until its key at
  // 0.5.
  PropertyTrack colour{"", "color", true, {{0.5f, Color{0, 0, 0, 1}}, {1.5f, Color{1, 0.5f, 0, 0}}}};
  EXPECT_EQ(std::get<Color>(colour.Sample(0)), (Color{0, 0, 0, 1}));
  EXPECT_EQ(std::get<Color>(colour.Sample(1)), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(std::get<Color>(colour.Sample(9)), (Color{1, 0.5f, 0, 0}));

  PropertyTrack fill{"Bar", "fill", false, {{0, 0.0f}, {0.5f, 1.0f}}};
  EXPECT_FLOAT_EQ(std::get<float>(fill.Sample(0.25f)), 0.0f);
  EXPECT_FLOAT_EQ(std::get<float>(fill.Sample(0.5f)), 1.0f);
}

}  // namespace
}  // namespace engine
