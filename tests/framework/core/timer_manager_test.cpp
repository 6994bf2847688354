/*
 * Checks the timer service, which keeps pending timers as records and fires those that are due
 * whenever AdvanceTime runs. Delays count either steps of the service or milliseconds of scaled
 * game time. In normal running the live, enabled managers drive those steps, so one frame can hold
 * several. Most tests switch the service's own step off, move the clock with TimeTo and then call
 * AdvanceTime by hand. Finished or cleared records go to a pool and are reused, which is why many
 * cases change timers from inside a timer's call.
 */
#include "framework/core/timer_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/timer_list.hpp"
#include "tests/framework/core/test_managers.hpp"

namespace {

using engine::LogLevel;
using engine::World;

// A timer service stepped by hand: its own frame step is switched off, frames only move time.
class TimerTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so Instance() already finds a world. With the
  // manager disabled, a timer fires only when a test calls AdvanceTime.
  TimerTest() {
    timers = TimerManager::Instance();
    timers->SetEnabled(false);
  }
  // Moves game time to `seconds` (from a start at 0) without stepping the timers.
  void TimeTo(double seconds) {
    // Frame takes a length, not a point in time: TimeTo(0.18) followed by TimeTo(0.22) runs a
    // frame of 0.04 s. Times must not go backwards, and a direct world.Frame call is not counted
    // in elapsed_.
    world.Frame(seconds - elapsed_);
    elapsed_ = seconds;
  }

  World world;
  TimerManager* timers = nullptr;
  std::vector<std::string> calls;

 private:
  double elapsed_ = 0;
};

// The text is copied because the call comes later; the list is held by reference and must outlive
// the timer.
Handler<> Note(std::vector<std::string>& calls, std::string text) {
  return Handler<>([&calls, text] { calls.push_back(text); });
}

// ---- the managers' frame step

class TimerAdvancesPerManager : public ::testing::TestWithParam<int> {};

// With three managers the step count is 3 after one frame and 6 after two, so a delay in steps
// passes faster the more managers are alive.
TEST_P(TimerAdvancesPerManager, EachLiveManagerAdvancesEveryServiceOnce) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  if (GetParam() >= 2) ListenerManager::Instance();
  if (GetParam() >= 3) ProbeManager::Instance();
  world.Frame();
  EXPECT_EQ(timers->currFrame(), GetParam());
  world.Frame();
  EXPECT_EQ(timers->currFrame(), 2 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerAdvancesPerManager, ::testing::Values(1, 2, 3));

TEST(Timer, DisabledOrDestroyedManagerDoesNotStep) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  ProbeManager* probe = ProbeManager::Instance();
  world.Frame();
  EXPECT_EQ(timers->currFrame(), 2);
  // A disabled manager contributes no step: the count goes from 2 to 3, not to 4.
  probe->SetEnabled(false);
  world.Frame();
  EXPECT_EQ(timers->currFrame(), 3);
  probe->SetEnabled(true);
  // Enabled again first, so that only the destruction can explain the single step from 3 to 4.
  world.Destroy(probe);
  world.Frame();
  EXPECT_EQ(timers->currFrame(), 4);
}

TEST(Timer, FrameOnceOfThreeWithThreeManagersFiresAtTheThirdStepOfTheNextFrame) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  ListenerManager::Instance();
  ProbeManager::Instance();
  world.Frame();
  ASSERT_EQ(timers->currFrame(), 3);

  std::vector<int> firedAt;  // the step count and frame at each call
  std::vector<int> frameOf;
  // The delay counts steps: made at step 3 with a delay of 3, it is due at step 6, the last of the
  // three steps in frame 2.
  timers->DoFrameOnce(3, Handler<>([&] {
                        firedAt.push_back(timers->currFrame());
                        frameOf.push_back(world.time().frameCount);
                      }));
  world.Frame();
  EXPECT_EQ(firedAt, (std::vector<int>{6}));
  EXPECT_EQ(frameOf, (std::vector<int>{2}));
  world.RunFrames(3);
  EXPECT_EQ(firedAt.size(), 1u) << "a one-shot fires once";
}

TEST(Timer, RemovedServiceIsNoLongerAdvanced) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  ASSERT_TRUE(TimerManager::timerList()->Contains(timers));
  world.Frame();
  // This only takes the service off the list of those being advanced; the manager object lives on
  // and its count stays at 1.
  TimerManager::RemoveTimerMgr(timers);
  EXPECT_FALSE(TimerManager::timerList()->Contains(timers));
  world.RunFrames(3);
  EXPECT_EQ(timers->currFrame(), 1);
}

// ---- frames and milliseconds

class FrameDelay : public ::testing::TestWithParam<int> {};

TEST_P(FrameDelay, FiresAtTheStepItNames) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  timers->SetEnabled(false);
  int fired = 0;
  timers->DoFrameOnce(GetParam(), Handler<>([&] { ++fired; }));
  // Delays of 0 and 1 both fire at the first step, as no step comes earlier. A delay of 5 stays
  // silent for four steps and fires at the fifth.
  const int due = GetParam() <= 1 ? 1 : GetParam();
  for (int step = 1; step < due; ++step) timers->AdvanceTime();
  EXPECT_EQ(fired, 0);
  timers->AdvanceTime();
  EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(Timer, FrameDelay, ::testing::Values(0, 1, 2, 5));

struct ClockCase {
  double seconds;
  std::int64_t ms;
};

class TimerClock : public ::testing::TestWithParam<ClockCase> {};

// Fractions are cut, not rounded: 0.0015 s is 1.5 ms and gives 1, and 1.0009 s gives 1000 where
// rounding would give 1001.
TEST_P(TimerClock, GameTimeInMillisecondsTruncated) {
  World world;
  TimerManager* timers = TimerManager::Instance();
  world.Frame(GetParam().seconds);
  EXPECT_EQ(timers->CurrentTime(), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerClock,
                         ::testing::Values(ClockCase{0.0015, 1}, ClockCase{0.45, 450}, ClockCase{1.0009, 1000},
                                           ClockCase{2.0, 2000}));

TEST_F(TimerTest, RunsOnScaledGameTime) {
  world.SetTimeScale(0.5f);
  timers->DoOnce(100, Note(calls, "once"));
  TimeTo(0.18);  // 90 ms of game time
  timers->AdvanceTime();
  EXPECT_TRUE(calls.empty());
  // At half speed 0.22 s is about 110 ms of game time, past the 100 ms delay.
  TimeTo(0.22);
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"once"}));

  world.SetTimeScale(0.0f);
  timers->DoOnce(1, Note(calls, "paused"));
  // Game time stands still during these five seconds, so even a delay of 1 ms is not reached.
  world.Frame(5.0);
  timers->AdvanceTime();
  EXPECT_EQ(calls.size(), 1u) << "time scale 0 stops game time";
}

// ---- repeating timers

TEST_F(TimerTest, LoopFallenBehindFiresOncePerIntervalAndKeepsItsSchedule) {
  int fired = 0;
  timers->DoLoop(100, 100, Handler<>([&] { ++fired; }));
  TimeTo(0.45);  // first due at 100 ms, now 350 ms past it
  timers->AdvanceTime();
  // Due at 100, 200, 300 and 400 ms, so one step at 450 ms makes four calls. The next due time
  // grows from the last due time and not from the present: 500, not 550.
  EXPECT_EQ(fired, 4);
  ASSERT_EQ(timers->handlers().size(), 1u);
  EXPECT_EQ(timers->handlers()[0]->exeTime, 500);
  TimeTo(0.5);
  timers->AdvanceTime();
  EXPECT_EQ(fired, 5);
  // The call at 500 moved the due time to 600, so nothing happens at 550.
  TimeTo(0.55);
  timers->AdvanceTime();
  EXPECT_EQ(fired, 5);
}

struct RateCase {
  const char* name;
  bool frames;
  int rate;
};

class TimerRefusedRate : public ::testing::TestWithParam<RateCase> {};

// A due time that moves by 0 or less would never get past the present, so such a loop is turned
// away when it is made.
TEST_P(TimerRefusedRate, RepeatingTimerNeedsARateAboveZero) {
  World world;
  engine::LogCapture capture(world.log());
  TimerManager* timers = TimerManager::Instance();
  int fired = 0;
  Handler<> handler([&] { ++fired; });
  Handler<> made = GetParam().frames ? timers->DoFrameLoop(0, GetParam().rate, handler)
                                     : timers->DoLoop(0, GetParam().rate, handler);
  EXPECT_FALSE(made);
  EXPECT_TRUE(timers->handlers().empty());
  // An empty pool shows that the refusal leaves no record behind, neither pending nor spare.
  EXPECT_EQ(timers->poolSize(), 0u);
  EXPECT_EQ(CountLines(capture, LogLevel::Error,
                       "TimerManager: a repeating timer needs a rate above 0, refused (rate " +
                           std::to_string(GetParam().rate) + ")"),
            1);
  world.RunFrames(2);
  EXPECT_EQ(fired, 0);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerRefusedRate,
                         ::testing::Values(RateCase{"LoopZero", false, 0}, RateCase{"LoopNegative", false, -5},
                                           RateCase{"FrameLoopZero", true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// Four intervals have passed by 450 ms, but the first call clears the timer, so the other three
// must not run.
TEST_F(TimerTest, LoopThatClearsItselfStopsCatchingUp) {
  int fired = 0;
  Handler<> self;
  self = Handler<>([&] {
    ++fired;
    timers->ClearTimer(self);
  });
  timers->DoLoop(100, 100, self);
  TimeTo(0.45);
  timers->AdvanceTime();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timers->handlers().empty());
}

// The cleared record goes to the pool and the new loop takes it at once. The step that is still
// catching up must notice that the record now belongs to another timer, or it would call the other
// delegate for the old timer's missed intervals.
TEST_F(TimerTest, LoopThatClearsItselfDoesNotRunTheTimerThatReusesItsRecord) {
  int selfCalls = 0, otherCalls = 0;
  Handler<> other([&] { ++otherCalls; });
  Handler<> self;
  self = Handler<>([&] {
    ++selfCalls;
    timers->ClearTimer(self);
    timers->DoLoop(0, 1000, other);  // takes the record just pooled
  });
  timers->DoLoop(100, 100, self);
  TimeTo(0.45);
  timers->AdvanceTime();
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(otherCalls, 1) << "the new timer fires once, as a timer made during the step";
  ASSERT_EQ(timers->handlers().size(), 1u);
  // Made at 450 ms with no delay, the new loop fires in this same step and is next due at 450 +
  // 1000.
  EXPECT_EQ(timers->handlers()[0]->exeTime, 1450);
}

// ---- one-shot timers

TEST_F(TimerTest, TwoOneShotsDueInOneStepBothFire) {
  timers->DoOnce(100, Note(calls, "a"));
  timers->DoOnce(120, Note(calls, "b"));
  timers->DoOnce(900, Note(calls, "later"));
  // At 200 ms the first two are due. Taking the first out of the list must not make the step skip
  // the second.
  TimeTo(0.2);
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(timers->handlers().size(), 1u);
  EXPECT_EQ(timers->poolSize(), 2u);
}

// Both records hold the same delegate and the later one stands first in the list. Removing by
// delegate would take that one; the fired record itself has to go, which leaves the due time of
// 200.
TEST_F(TimerTest, OneShotFiringRemovesItsOwnRecordNotAnotherWithTheSameDelegate) {
  Handler<std::string> note([&](std::string text) { calls.push_back(text); });
  timers->DoOnce(200, note, "late");
  timers->DoOnce(100, note, "early");
  TimeTo(0.15);
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
  ASSERT_EQ(timers->handlers().size(), 1u);
  EXPECT_EQ(timers->handlers()[0]->exeTime, 200);
  timers->AdvanceTime();
  EXPECT_EQ(calls.size(), 1u) << "fires once";
  TimeTo(0.25);
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

TEST_F(TimerTest, FiredRecordIsPooledBeforeItsCallAndLetsGoOfItsArguments) {
  auto token = std::make_shared<int>(0);
  // Starting values that neither check accepts, so the test also fails if the call never happens.
  std::size_t pendingDuringCall = 99, pooledDuringCall = 99;
  timers->DoOnce(0, Handler<std::shared_ptr<int>>([&](std::shared_ptr<int>) {
                   pendingDuringCall = timers->handlers().size();
                   pooledDuringCall = timers->poolSize();
                 }),
                 token);
  // One reference is the test's own, the other is held by the pending record.
  EXPECT_EQ(token.use_count(), 2);
  timers->AdvanceTime();
  EXPECT_EQ(pendingDuringCall, 0u);
  // The record is already back in the pool while its delegate runs, so the arguments have to be
  // taken out of it before the call.
  EXPECT_EQ(pooledDuringCall, 1u);
  EXPECT_EQ(token.use_count(), 1) << "the pooled record holds no arguments";

  timers->DoLoop(10, 10, Handler<std::shared_ptr<int>>([](std::shared_ptr<int>) {}), token);
  // Clearing must release the arguments as firing does, or a pooled record would keep them alive
  // until its next use.
  timers->ClearAllTimer();
  EXPECT_EQ(token.use_count(), 1);
}

// A timer added during a step joins the list that the step is still walking, so with no delay left
// it fires before AdvanceTime returns.
TEST_F(TimerTest, TimerMadeDuringAStepIsExaminedInTheSameStep) {
  timers->DoOnce(0, Handler<>([&] {
                   calls.push_back("first");
                   timers->DoOnce(0, Note(calls, "made inside"));
                 }));
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "made inside"}));
}

// Removing an entry in front of the current one shifts those behind it. The walk has to allow for
// that, or the third timer would be passed over in this step.
TEST_F(TimerTest, TimerBehindOneClearedDuringACallIsStillExamined) {
  Handler<> idle([] {});
  timers->DoLoop(5000, 5000, idle);  // not due; cleared by the next one
  timers->DoOnce(0, Handler<>([&] {
                   calls.push_back("clears the first");
                   timers->ClearTimer(idle);
                 }));
  timers->DoOnce(0, Note(calls, "third"));
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"clears the first", "third"}));
  EXPECT_TRUE(timers->handlers().empty());
}

// The second timer was due when the step began, but clearing it still counts: the step goes by the
// live list and not by a copy made at its start.
TEST_F(TimerTest, OneShotClearingTheNextKeepsItFromFiring) {
  Handler<> next = Note(calls, "next");
  timers->DoOnce(0, Handler<>([&] {
                   calls.push_back("first");
                   timers->ClearTimer(next);
                 }));
  timers->DoOnce(0, next);
  timers->DoOnce(0, Note(calls, "last"));
  timers->AdvanceTime();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
}

// ---- delegates, arguments and clearing

TEST_F(TimerTest, ArgumentsArePassedOnEveryCall) {
  std::vector<std::string> seen;
  timers->DoFrameLoop(1, 1, Handler<int, std::string>([&](int n, std::string s) { seen.push_back(std::to_string(n) + s); }),
                      7, "x");
  timers->AdvanceTime();
  timers->AdvanceTime();
  EXPECT_EQ(seen, (std::vector<std::string>{"7x", "7x"}));
}

// An empty delegate is refused without a log line. A wrong argument type and a missing argument
// are errors, one line for each, and none of the refusals leaves a record.
TEST_F(TimerTest, CreateRefusesEmptyDelegatesSilentlyAndArgumentsThatDoNotFit) {
  engine::LogCapture capture(world.log());
  EXPECT_FALSE(timers->Create(false, false, 0, 0, Delegate{}, {}));
  EXPECT_TRUE(capture.lines().empty());
  Handler<int> takesInt([](int) {});
  EXPECT_FALSE(timers->Create(false, false, 0, 0, takesInt, {std::string("not an int")}));
  EXPECT_FALSE(timers->Create(false, false, 0, 0, takesInt, {}));
  EXPECT_EQ(CountLines(capture, LogLevel::Error, "TimerManager: the arguments do not fit the timer's delegate, refused"), 2);
  EXPECT_TRUE(timers->handlers().empty());
  EXPECT_TRUE(timers->Create(false, false, 0, 0, takesInt, {5}));
}

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
  // Has the same signature as Tick, so a test can tell apart two functions of one object.
  void Tock() {}
};

TEST_F(TimerTest, BoundMembersAreEqualForTheSameObjectAndFunction) {
  Ticker* ticker = world.CreateGameObject("ticker")->AddComponent<Ticker>();
  Ticker* another = world.CreateGameObject("another")->AddComponent<Ticker>();
  timers->DoFrameLoop(1, 1, Handler<>(ticker, &Ticker::Tick));
  // Neither call matches, since a binding is equal only when object and function both agree; the
  // timer must survive both.
  timers->ClearTimer(Handler<>(another, &Ticker::Tick));
  timers->ClearTimer(Handler<>(ticker, &Ticker::Tock));
  EXPECT_EQ(timers->handlers().size(), 1u) << "another object or another function is another delegate";
  timers->AdvanceTime();
  EXPECT_EQ(ticker->ticks, 1);
  timers->ClearTimer(Handler<>(ticker, &Ticker::Tick));
  EXPECT_TRUE(timers->handlers().empty());
}

TEST_F(TimerTest, ClearTakesTheFirstMatchAndRecordsAreReused) {
  Handler<> handler([] {});
  timers->DoLoop(100, 100, handler);
  timers->DoLoop(300, 100, handler);
  // Takes one record only, the first added; the loop due at 300 stays.
  timers->ClearTimer(handler);
  ASSERT_EQ(timers->handlers().size(), 1u);
  EXPECT_EQ(timers->handlers()[0]->exeTime, 300);
  EXPECT_EQ(timers->poolSize(), 1u);
  timers->DoOnce(5, Handler<>([] {}));
  EXPECT_EQ(timers->poolSize(), 0u) << "the pooled record is taken first";
  timers->ClearAllTimer();
  EXPECT_TRUE(timers->handlers().empty());
  // Two records serve three timers: the one pooled by ClearTimer was reused by DoOnce, and both
  // come back here.
  EXPECT_EQ(timers->poolSize(), 2u);
}

TEST_F(TimerTest, TimerWhoseOwnerIsGoneIsDroppedNotCalled) {
  engine::LogCapture capture(world.log());
  Ticker* owner = world.CreateGameObject("owner")->AddComponent<Ticker>();
  int fired = 0;
  // A lambda tied to an owner and a bound member must behave alike here, which is why two warnings
  // are expected at the end.
  timers->DoFrameLoop(1, 1, Handler<>(owner, [&] { ++fired; }));
  timers->DoFrameLoop(1, 1, Handler<>(owner, &Ticker::Tick));
  timers->AdvanceTime();
  EXPECT_EQ(fired, 1);
  world.Destroy(owner->gameObject());
  // Destroy is completed at the frame end. The service is disabled, so this frame does not step
  // the timers; the next AdvanceTime is the one that finds the owner gone.
  world.Frame();  // freed
  timers->AdvanceTime();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timers->handlers().empty());
  EXPECT_EQ(CountLines(capture, LogLevel::Warning, "TimerManager: a timer's owner is gone, timer dropped"), 2);
}

}  // namespace
