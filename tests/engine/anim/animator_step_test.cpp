// The stepping rules, as a table: each case plays a controller through real frames and
// compares the journal of events and state entries (see anim_test_world.hpp for its format).
// All frame lengths and key times are binary fractions, so the windows are exact.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine/anim/anim_test_world.hpp"

namespace engine {
namespace {

using anim_test::AnimWorld;

// One simulated frame. The commands run first and the clock then advances by dt, so a trigger set
// in a frame is already visible to that frame's transition check.
struct FrameAction {
  // Length in seconds before the time scale is applied. With "timescale 0.5", a dt of 0.25 moves a
  // scaled animator by 0.125 and an unscaled one by 0.25.
  float dt;
  // Several commands are separated by semicolons, as in "trigger Attack; trigger beHit". An empty
  // string just lets time pass.
  std::string before;  // commands run before the frame
};

// One row of the table. The rows use positional aggregate initialisation, so the order of the
// fields is part of the format: a new field belongs at the end and needs a default, or the
// existing rows stop compiling or change meaning.
struct StepCase {
  std::string name;
  std::string controller;
  std::vector<FrameAction> frames;
  // The complete journal, in order. Entry "0=Idle" is the initial state, entered before frame 1,
  // and it fires no events by itself: those at time 0 wait for the first step.
  std::vector<std::string> expected;
  std::string finalState;
  // State time is not wrapped or clamped to the clip. Four frames of 0.25 on the looping 0.5 s
  // clip end at 1.0, and three of 0.375 on the clamped one end at 1.125.
  float finalTime = -1;  // state time after the last frame; -1: not checked
  // Maps an event's function name to the commands run while that event is being delivered, which
  // is how a row changes the animator in the middle of a step.
  std::map<std::string, std::string> onEvent = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// One non-looping clip of 1 s with events at 0, 0.5 and 0.75.
const char* kQuarters = R"({
  "clips": [{"name": "c", "length": 1, "events": [
    {"time": 0, "function": "Zero"}, {"time": 0.5, "function": "Half"}, {"time": 0.75, "function": "ThreeQ"}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

// Has the same clip and state as kQuarters and differs just in its clock, so a difference between
// their journals comes from the update mode.
const char* kQuartersUnscaled = R"({
  "updateMode": "unscaled",
  "clips": [{"name": "c", "length": 1, "events": [
    {"time": 0, "function": "Zero"}, {"time": 0.5, "function": "Half"}, {"time": 0.75, "function": "ThreeQ"}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

const char* kLoop = R"({
  "clips": [{"name": "c", "length": 0.5, "loop": true, "events": [
    {"time": 0, "function": "A"}, {"time": 0.25, "function": "B"}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

// E occurs at 0.125, 0.625, 1.125 and so on. The 1 s frame runs from 0.25 to 1.25 and therefore
// has to fire it twice, while the following frame, 1.25 to 1.5, contains no occurrence.
const char* kLoopShortEvent = R"({
  "clips": [{"name": "c", "length": 0.5, "loop": true, "events": [{"time": 0.125, "function": "E"}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

// End sits exactly on the clip's last instant. The second frame goes from 0.375 to 0.75, past the
// end, and must still fire it; the third starts beyond the end and must not fire it again.
const char* kClamp = R"({
  "clips": [{"name": "c", "length": 0.5, "events": [
    {"time": 0.5, "function": "End"}, {"time": 0.25, "function": "Mid"}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

// A (0.5 s) leaves for B (1 s, events every quarter) at its end.
const char* kExit = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [{"name": "a", "length": 0.5},
            {"name": "b", "length": 1, "events": [{"time": 0, "function": "B0"}, {"time": 0.25, "function": "B25"},
                                                  {"time": 0.5, "function": "B50"}, {"time": 0.75, "function": "B75"}]}],
  "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}],
  "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 1}]})";

// Doubles B's speed to show that the carried time is scaled by the state being entered. A leaves
// 0.25 s over, so B's first step covers (0.25 + 0.375) * 2 = 1.25 and reaches all four events.
const char* kExitFastB = R"({
  "clips": [{"name": "a", "length": 0.5},
            {"name": "b", "length": 1, "events": [{"time": 0, "function": "B0"}, {"time": 0.25, "function": "B25"},
                                                  {"time": 0.5, "function": "B50"}, {"time": 0.75, "function": "B75"}]}],
  "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b", "speed": 2}],
  "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 1}]})";

// Here the exit time alone is not enough. A passes its end in frame 2 but waits for Go until frame
// 4. B then starts from 0 and gets just that frame's 0.375, which reaches B0 and B25 but not an
// event at 0.5.
const char* kExitOnTrigger = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [{"name": "a", "length": 0.5},
            {"name": "b", "length": 1, "events": [{"time": 0, "function": "B0"}, {"time": 0.25, "function": "B25"},
                                                  {"time": 0.5, "function": "B50"}]}],
  "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}],
  "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 1, "conditions": [{"trigger": "Go"}]}]})";

// Built so that a wrong rule changes the journal. Atk also leaves on Attack, so a trigger that was
// not consumed would run on into Atk2. Idle has its own beHit transition, listed before the one
// from "any", so choosing by list order would enter Other instead of Hit.
const char* kTriggers = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "beHit", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
            {"name": "atk", "length": 1, "events": [{"time": 0, "function": "AtkStart"}]},
            {"name": "hit", "length": 1, "events": [{"time": 0, "function": "HitStart"}]}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Atk", "clip": "atk"}, {"name": "Atk2", "clip": "atk"},
             {"name": "Hit", "clip": "hit"}, {"name": "Other", "clip": "idle"}],
  "transitions": [{"from": "Idle", "to": "Atk", "conditions": [{"trigger": "Attack"}]},
                  {"from": "Atk", "to": "Atk2", "conditions": [{"trigger": "Attack"}]},
                  {"from": "Idle", "to": "Other", "conditions": [{"trigger": "beHit"}]},
                  {"from": "any", "to": "Hit", "conditions": [{"trigger": "beHit"}]}]})";

// Counterpart to the restart case of kTriggers, where a second beHit enters Hit again. With
// canTransitionToSelf false, the second trigger leaves Hit running, so its time reaches 0.5 and
// HitStart is not repeated.
const char* kNotToSelf = R"({
  "parameters": [{"name": "beHit", "type": "trigger"}],
  "clips": [{"name": "hit", "length": 1, "events": [{"time": 0, "function": "HitStart"}]}],
  "states": [{"name": "Idle"}, {"name": "Hit", "clip": "hit"}],
  "transitions": [{"from": "any", "to": "Hit", "conditions": [{"trigger": "beHit"}], "canTransitionToSelf": false}]})";

// The trigger and the bool arrive in different frames. Go is set in frame 1 and has to survive two
// failed checks until ready becomes true in frame 3; consuming it on a failed check would leave
// the animator in Idle.
const char* kTriggerAndBool = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "ready", "type": "bool", "default": false}],
  "clips": [{"name": "c", "length": 1}],
  "states": [{"name": "Idle", "clip": "c"}, {"name": "B", "clip": "c"}],
  "transitions": [{"from": "Idle", "to": "B", "conditions": [{"trigger": "Go"}, {"bool": "ready", "value": true}]}]})";

// Two mirrored transitions with opposite values. As one value satisfies just one of them, the
// states cannot bounce back and forth while isRun stays the same.
const char* kRun = R"({
  "parameters": [{"name": "isRun", "type": "bool"}],
  "clips": [{"name": "c", "length": 1, "loop": true}],
  "states": [{"name": "Idle", "clip": "c"}, {"name": "Run", "clip": "c"}],
  "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"bool": "isRun", "value": true}]},
                  {"from": "Run", "to": "Idle", "conditions": [{"bool": "isRun", "value": false}]}]})";

// Idle fires "Fire" at 0.25 and goes to B on "Go"; B fires "BStart" at 0; "Other" at 0.
const char* kHandlers = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "events": [{"time": 0.25, "function": "Fire"},
                                                     {"time": 0.25, "function": "After"},
                                                     {"time": 0.5, "function": "Half"}]},
            {"name": "b", "length": 1, "events": [{"time": 0, "function": "BStart"}]},
            {"name": "other", "length": 1, "events": [{"time": 0, "function": "OtherStart"}]}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "B", "clip": "b"}, {"name": "Other", "clip": "other"}],
  "transitions": [{"from": "Idle", "to": "B", "conditions": [{"trigger": "Go"}], "duration": 0.25}]})";

// Atk lists its transition to Hit before the one by exit time, so a beHit that survived entry
// would win in frame 2. Atk reaches 0.5 exactly at the end of frame 2, which leaves nothing to
// carry: Idle gets two whole frames and ends at 0.5.
const char* kClearing = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "beHit", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
            {"name": "atk", "length": 0.5, "events": [{"time": 0.25, "function": "AtkMid"}]}],
  "states": [{"name": "Idle", "clip": "idle"},
             {"name": "Atk", "clip": "atk", "clearTriggersOnEnter": ["beHit"], "clearTriggersOnExit": ["Attack"],
              "exitMessage": "OnFSMStateExit"},
             {"name": "Hit", "clip": "idle"}],
  "transitions": [{"from": "Idle", "to": "Atk", "conditions": [{"trigger": "Attack"}]},
                  {"from": "Atk", "to": "Hit", "conditions": [{"trigger": "beHit"}]},
                  {"from": "Atk", "to": "Idle", "hasExitTime": true, "exitTime": 1}]})";

// No default state is named, so the first one listed, Fast, is entered. At speed 2 a 0.25 frame
// covers 0.5 and reaches both events. In Normal with the animator at 0.5, each frame covers 0.125,
// so Q1 comes in frame 2 and Q2 in frame 4.
const char* kSpeeds = R"({
  "clips": [{"name": "c", "length": 1, "events": [{"time": 0.25, "function": "Q1"}, {"time": 0.5, "function": "Q2"}]}],
  "states": [{"name": "Fast", "clip": "c", "speed": 2}, {"name": "Normal", "clip": "c"}]})";

// Both events share one time, so the expected journal also fixes their order as the listed one.
// The argument appears in parentheses whether it is a string or an int.
const char* kArguments = R"({
  "clips": [{"name": "c", "length": 1, "events": [{"time": 0.125, "function": "OnDeriveStart", "string": "1002"},
                                                  {"time": 0.125, "function": "Count", "int": 3}]}],
  "states": [{"name": "Idle", "clip": "c"}]})";

// A step checks transitions first, then advances the state's time, then fires the events in the
// window it covered. The window excludes its start and includes its end, except that a state's
// first step also includes 0. In kQuarters, frame 2 covers 0.25 to 0.5 and fires Half, and frame 3
// does not repeat it. Because the check comes first, Go set by an event at the end of frame 1
// enters B in frame 2, and Go set before frame 2 keeps Idle from reaching its event at 0.5.
const std::vector<StepCase> kCases = {
    {"EventAtStepEndFiresInThatStep", kQuarters, {{0.25f, ""}, {0.25f, ""}, {0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1:Zero", "2:Half", "3:ThreeQ"}, "Idle", 1.0f},
    {"EventAtZeroFiresOnTheFirstStepOnly", kQuarters, {{0.125f, ""}, {0.125f, ""}}, {"0=Idle", "1:Zero"}, "Idle", 0.25f},
    {"LoopingClipFiresEveryCycle", kLoop, {{0.25f, ""}, {0.25f, ""}, {0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1:A", "1:B", "2:A", "3:B", "4:A"}, "Idle", 1.0f},
    {"LongStepFiresEachCycleItSpans", kLoopShortEvent, {{0.25f, ""}, {1.0f, ""}, {0.25f, ""}},
     {"0=Idle", "1:E", "2:E", "2:E"}, "Idle", 1.5f},
    {"NonLoopingClipClampsAndFiresOnce", kClamp, {{0.375f, ""}, {0.375f, ""}, {0.375f, ""}},
     {"0=Idle", "1:Mid", "2:End"}, "Idle", 1.125f},
    // A reaches its end 0.25 s into frame 2; B starts frame 3 with that 0.25 s carried.
    {"ExitTimeCarriesTheRemainingTime", kExit, {{0.375f, ""}, {0.375f, ""}, {0.375f, ""}},
     {"0=A", "3=B", "3:B0", "3:B25", "3:B50"}, "B", 0.625f},
    {"CarryRunsAtTheNewStateSpeed", kExitFastB, {{0.375f, ""}, {0.375f, ""}, {0.375f, ""}},
     {"0=A", "3=B", "3:B0", "3:B25", "3:B50", "3:B75"}, "B", 1.25f},
    {"ExitTimeThatWaitedForATriggerCarriesNothing", kExitOnTrigger,
     {{0.375f, ""}, {0.375f, ""}, {0.375f, ""}, {0.375f, "trigger Go"}}, {"0=A", "4=B", "4:B0", "4:B25"}, "B", 0.375f},
    {"TriggerIsConsumedByTheTransitionItFires", kTriggers, {{0.25f, "trigger Attack"}, {0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1=Atk", "1:AtkStart"}, "Atk", 0.75f},
    {"AnyStateTransitionsComeFirst", kTriggers, {{0.25f, "trigger beHit"}, {0.25f, ""}},
     {"0=Idle", "1=Hit", "1:HitStart"}, "Hit", 0.5f},
    {"AnyStateTriggerRestartsTheCurrentState", kTriggers, {{0.25f, "trigger beHit"}, {0.25f, "trigger beHit"}},
     {"0=Idle", "1=Hit", "1:HitStart", "2=Hit", "2:HitStart"}, "Hit", 0.25f},
    {"NotToSelfLeavesTheStateRunning", kNotToSelf, {{0.25f, "trigger beHit"}, {0.25f, "trigger beHit"}},
     {"0=Idle", "1=Hit", "1:HitStart"}, "Hit", 0.5f},
    {"UnmetTriggerStaysSetUntilTheRestHolds", kTriggerAndBool,
     {{0.25f, "trigger Go"}, {0.25f, ""}, {0.25f, "bool ready 1"}}, {"0=Idle", "3=B"}, "B", 0.25f},
    {"BoolConditionsBothWays", kRun, {{0.25f, "bool isRun 1"}, {0.25f, ""}, {0.25f, "bool isRun 0"}},
     {"0=Idle", "1=Run", "3=Idle"}, "Idle", 0.25f},
    {"TriggerSetInAnEventIsSeenAtTheNextStep", kHandlers, {{0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1:Fire", "1:After", "2=B", "2:BStart"}, "B", 0.25f, {{"Fire", "trigger Go"}}},
    {"PlayInAnEventStopsTheRestOfTheStep", kHandlers, {{0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1:Fire", "1=Other", "2:OtherStart"}, "Other", 0.25f, {{"Fire", "play Other"}}},
    {"OutgoingStateFiresNothingDuringTheFade", kHandlers, {{0.25f, ""}, {0.25f, "trigger Go"}, {0.25f, ""}},
     {"0=Idle", "1:Fire", "1:After", "2=B", "2:BStart"}, "B", 0.5f},
    {"SpeedZeroFreezesTimeEventsAndTransitions", kHandlers,
     {{0.125f, ""}, {0.25f, "speed 0"}, {0.25f, "trigger Go"}, {0.25f, "speed 1"}},
     {"0=Idle", "4=B", "4:BStart"}, "B", 0.25f},
    {"TimeScaleZeroFreezesAScaledAnimator", kQuarters, {{0.25f, "timescale 0"}, {0.25f, ""}, {0.25f, "timescale 1"}},
     {"0=Idle", "3:Zero"}, "Idle", 0.25f},
    {"UnscaledAnimatorRunsAtTimeScaleZero", kQuartersUnscaled, {{0.25f, "timescale 0"}, {0.25f, ""}},
     {"0=Idle", "1:Zero", "2:Half"}, "Idle", 0.5f},
    // The update mode switched at run time, whatever the controller says: a switch made before
    // a frame steps that frame by the new clock; one made inside an event handler, from the next.
    {"SwitchedToUnscaledRunsAtTimeScaleZero", kQuarters, {{0.25f, "timescale 0"}, {0.25f, "mode unscaled"}, {0.25f, ""}},
     {"0=Idle", "2:Zero", "3:Half"}, "Idle", 0.5f},
    {"SwitchedBackToScaledFreezesAgain", kQuartersUnscaled,
     {{0.25f, "timescale 0"}, {0.25f, "mode scaled"}, {0.25f, "timescale 1"}}, {"0=Idle", "1:Zero", "3:Half"}, "Idle",
     0.5f},
    {"SwitchedInAnEventHandlerTakesTheNewClockFromTheNextFrame", kQuarters,
     {{0.25f, "timescale 0.5"}, {0.25f, ""}, {0.25f, ""}}, {"0=Idle", "1:Zero", "3:Half"}, "Idle", 0.625f,
     {{"Zero", "mode unscaled"}}},
    {"PlayRestartsAtOnceAndFiresTimeZeroNextStep", kQuarters,
     {{0.25f, ""}, {0.25f, ""}, {0.25f, "play Idle"}, {0.25f, ""}},
     {"0=Idle", "1:Zero", "2:Half", "3=Idle", "3:Zero", "4:Half"}, "Idle", 0.5f},
    {"UnknownStateInPlayChangesNothing", kQuarters, {{0.25f, ""}, {0.25f, "play Nowhere"}, {0.25f, ""}},
     {"0=Idle", "1:Zero", "2:Half", "3:ThreeQ"}, "Idle", 0.75f},
    // Entering Atk clears beHit (no Hit at frame 2); leaving it clears the Attack set at its
    // middle (no new attack at frame 4); leaving it also sends its exit message.
    {"ClearOnEnterAndOnExit", kClearing,
     {{0.25f, "trigger Attack; trigger beHit"}, {0.25f, ""}, {0.25f, ""}, {0.25f, ""}},
     {"0=Idle", "1=Atk", "1:AtkMid", "3=Idle", "3:OnFSMStateExit"}, "Idle", 0.5f, {{"AtkMid", "trigger Attack"}}},
    {"StateSpeedScalesTheStep", kSpeeds, {{0.25f, ""}}, {"0=Fast", "1:Q1", "1:Q2"}, "Fast", 0.5f},
    {"AnimatorSpeedScalesTheStep", kSpeeds, {{0.25f, "speed 0.5; play Normal"}, {0.25f, ""}, {0.25f, ""}, {0.25f, ""}},
     {"0=Fast", "1=Normal", "2:Q1", "4:Q2"}, "Normal", 0.5f},
    {"EventsCarryTheirArguments", kArguments, {{0.125f, ""}}, {"0=Idle", "1:OnDeriveStart(1002)", "1:Count(3)"}, "Idle",
     0.125f},
};

class AnimatorStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnimatorStepTest, Journal) {
  const StepCase& c = GetParam();
  AnimWorld w;
  // Installed before a frame runs, because an event at time 0 fires in frame 1 and its commands
  // must be in place by then.
  w.onEvent = c.onEvent;
  // Attached before the controller is made, so that loading messages are captured too. Declared
  // after w, it is destroyed first, while the log it refers to still exists.
  LogCapture quiet(w.world.log());
  // Has to be fatal: the checks below dereference w.animator.
  ASSERT_NE(w.Make(c.controller), nullptr);
  for (const FrameAction& f : c.frames) w.Frame(f.dt, f.before);
  // Compares the whole vector, so an extra, missing or reordered entry fails the case even when
  // the final state is right.
  EXPECT_EQ(w.journal, c.expected);
  EXPECT_EQ(w.animator->currentStateName(), c.finalState);
  if (c.finalTime >= 0) {
    EXPECT_FLOAT_EQ(w.animator->stateTime(), c.finalTime);
  }
}

// The case name becomes part of the test name. GoogleTest requires such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, AnimatorStepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return p.param.name; });

}  // namespace
}  // namespace engine
