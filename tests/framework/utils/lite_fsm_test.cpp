// The state machine step by step: what each write of NextState and each Update does to the
// current state, its counters and the handlers that ran.
#include "framework/utils/lite_fsm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace {

// Builds a machine with two states whose handlers write to events_, so a test can check which
// handlers ran and in which order.
class LiteFSMTest : public ::testing::Test {
 protected:
  LiteFSMTest() {
    // The handlers are passed as enter, update, exit. Enter also records LastState, which is
    // "None" when the machine comes from no state.
    for (const char* name : {"Idle", "Walk"})
      fsm_.Add(
          name, [this](LiteFSMState& s) { events_.push_back("enter " + s.Name + " from " + s.LastState); },
          [this](LiteFSMState& s) { events_.push_back("update " + s.Name); },
          [this](LiteFSMState& s) { events_.push_back("exit " + s.Name); });
  }
  // CurState is null before the first state is entered and again after leaving to "None".
  std::string Current() const { return fsm_.CurState() ? fsm_.CurState()->Name : "none"; }

  engine::World world_;
  engine::LogCapture log_{world_.log()};
  LiteFSM fsm_;
  std::vector<std::string> events_;
};

// Runs one machine through a list of steps, each building on the state the previous one left.
// NextState mostly just notes a request that the following Update carries out; moving to "None" is
// the exception.
TEST_F(LiteFSMTest, EachStepDoesWhatTheTableSays) {
  enum class Act { Next, Update, Lock, Unlock };
  struct Step {
    Act act;
    const char* arg;  // the state name written, or ""
    std::string current;
    int loops;        // of the current state, -1 when there is none
    float tick;
    std::vector<std::string> events;
  } steps[] = {
      {Act::Update, "", "none", -1, 0, {}},
      {Act::Next, "Idle", "none", -1, 0, {}},
      {Act::Update, "", "Idle", 0, 0, {"enter Idle from None"}},  // no update in the step that entered
      {Act::Update, "", "Idle", 1, 0.5f, {"update Idle"}},
      {Act::Next, "Walk", "Idle", 1, 0.5f, {}},
      {Act::Next, "Idle", "Idle", 1, 0.5f, {}},  // the state one is in: the move is cancelled
      {Act::Update, "", "Idle", 2, 1.0f, {"update Idle"}},
      {Act::Next, "Walk", "Idle", 2, 1.0f, {}},
      {Act::Update, "", "Walk", 0, 0, {"exit Idle", "enter Walk from Idle"}},
      {Act::Lock, "", "Walk", 0, 0, {}},
      {Act::Next, "Idle", "Walk", 0, 0, {}},  // ignored while locked
      {Act::Update, "", "Walk", 1, 0.5f, {"update Walk"}},
      {Act::Unlock, "", "Walk", 1, 0.5f, {}},
      {Act::Next, "None", "none", -1, 0, {"exit Walk"}},  // leaves at once
      {Act::Update, "", "none", -1, 0, {}},
      {Act::Next, "Idle", "none", -1, 0, {}},
      {Act::Update, "", "Idle", 0, 0, {"enter Idle from None"}},
  };
  int index = 0;
  // Rows cannot be reordered or run alone, since the machine is not reset between them.
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(index++));
    // Cleared before the action, so that each row lists just the events of its own step.
    events_.clear();
    switch (s.act) {
      case Act::Next: fsm_.NextState(s.arg); break;
      // Each update adds 0.5 to TickTime, so a state with two updates behind it shows 1.0. The
      // update that enters a state leaves both counters at 0.
      case Act::Update: fsm_.Update(0.5f); break;
      case Act::Lock: fsm_.StateLocked = true; break;
      case Act::Unlock: fsm_.StateLocked = false; break;
    }
    EXPECT_EQ(Current(), s.current);
    EXPECT_EQ(events_, s.events);
    // Rows without a current state skip the counters, so their -1 is never compared.
    if (LiteFSMState* state = fsm_.CurState()) {
      EXPECT_EQ(state->LoopTimes, s.loops);
      EXPECT_FLOAT_EQ(state->TickTime, s.tick);
    }
  }
}

TEST_F(LiteFSMTest, AMoveTowardAnUnknownStateLogsAndStays) {
  fsm_.NextState("Idle");
  fsm_.Update(0.1f);
  // Drops the enter event, so the checks below see only what the failed move causes.
  events_.clear();
  fsm_.NextState("Run");
  // The unknown name is reported here, and the step is used up by it: Idle gets no update call
  // this time.
  fsm_.Update(0.1f);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(log_.Contains("no state \"Run\""));
  fsm_.Update(0.1f);
  EXPECT_EQ(events_, std::vector<std::string>{"update Idle"}) << "the machine goes on where it was";
  // Still one line after another update, so the failed request was dropped and is not tried again.
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(LiteFSMTest, ANameIsAddedOnceAndClearForgetsTheStates) {
  // The duplicate is refused with a null result, and the Idle added by the fixture stays.
  EXPECT_EQ(fsm_.Add("Idle", nullptr, nullptr, nullptr), nullptr);
  EXPECT_TRUE(log_.Contains("exists already"));
  // This overload takes ownership of a ready-made state and fills in its Name and Performer.
  LiteFSMState* jump = fsm_.Add("Jump", std::make_unique<LiteFSMState>());
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->Name, "Jump");
  EXPECT_EQ(jump->Performer, &fsm_);
  fsm_.NextState("Jump");
  // A change of state does not depend on elapsed time, so an update of 0 is enough to enter Jump.
  fsm_.Update(0);
  fsm_.SetIntParam("hp", 3);
  fsm_.Clear();
  EXPECT_EQ(fsm_.CurState(), nullptr);
  EXPECT_EQ(fsm_.GetIntParam("hp", 0), 3) << "parameters stay";
  fsm_.NextState("Jump");
  fsm_.Update(0);
  EXPECT_EQ(fsm_.CurState(), nullptr) << "the states are gone";
}

TEST_F(LiteFSMTest, ParametersAnswerTheirDefaultWhenAbsentAndObjectsAreHeldWeakly) {
  EXPECT_EQ(fsm_.GetFloatParam("speed", 1.5f), 1.5f);
  // Setters hand back the value they stored. 2^40 does not fit in 32 bits, so a narrowed value
  // would be noticed.
  EXPECT_EQ(fsm_.SetLongParam("ticks", 1LL << 40), 1LL << 40);
  EXPECT_EQ(fsm_.GetLongParam("ticks", 0), 1LL << 40);
  EXPECT_TRUE(fsm_.SetBoolParam("armed", true));
  EXPECT_TRUE(fsm_.GetBoolParam("armed", false));
  fsm_.SetStringParam("who", "hero");
  EXPECT_EQ(fsm_.GetStringParam("who", ""), "hero");
  // This getter is called without a default and answers the zero vector when the name is absent.
  EXPECT_EQ(fsm_.GetVec3Param("at").x, 0.0f);
  fsm_.SetVec3Param("at", {1, 2, 3});
  EXPECT_EQ(fsm_.GetVec3Param("at").z, 3.0f);
  engine::GameObject* target = world_.CreateGameObject("target");
  fsm_.SetObjectParam("target", target);
  EXPECT_EQ(fsm_.GetObjectParam("target"), target);
  world_.Destroy(target);
  // The destroyed object reads as null straight away, without a frame in between, so the machine
  // does not hand out a dangling pointer.
  EXPECT_EQ(fsm_.GetObjectParam("target"), nullptr);
}

}  // namespace
