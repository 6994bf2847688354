/*
 * Exercises the animator outside the table of stepping rules: lookups by name, warnings, property
 * tracks, lifecycle, recording, message routing, update mode and loading from saved fields. Most
 * tests build an AnimWorld, give its object a controller from inline JSON, run frames of chosen
 * length and then read the animator, the journal or the captured log. Commands passed to a frame
 * take effect before its time advances, so expected times count that frame in full. Log captures
 * come before the calls whose warnings they check.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_components.hpp"
#include "engine/anim/animated_property_bindings.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/anim/anim_test_world.hpp"

namespace engine {
namespace {

using anim_test::AnimWorld;
using Journal = std::vector<std::string>;

// The names overlap on purpose-built lines: "attack" is both a trigger and a clip while the state
// is "Attack", and the state BossStart plays the clip beCounter. A lookup in the wrong table
// therefore gives a visibly wrong answer. The attack events are listed out of time order, and
// OnHit appears at both 0.75 and 1.0.
const char* kFighter = R"({
  "parameters": [{"name": "attack", "type": "trigger"}, {"name": "isRun", "type": "bool", "default": true},
                 {"name": "combo", "type": "int", "default": 2}],
  "clips": [{"name": "idle", "length": 1, "loop": true, "events": [{"time": 0.25, "function": "Tick"}]},
            {"name": "attack", "length": 1.25, "events": [{"time": 0.75, "function": "OnHit"},
                                                          {"time": 0.5, "function": "OnCounterCheck"},
                                                          {"time": 1.0, "function": "OnHit"}]},
            {"name": "beCounter", "length": 2.5}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Attack", "clip": "attack"},
             {"name": "BossStart", "clip": "beCounter"}],
  "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"trigger": "attack"}]},
                  {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
  "defaultState": "Idle"})";

// Lookups report a miss by value, not by failing: an unknown clip has length 0, and an unknown
// clip or event has time -1. Zero could not mark a missing event, since an event may lie at time
// 0.
TEST(AnimatorQueries, ClipLengthsAndEventTimes) {
  AnimWorld w;
  Animator* a = w.Make(kFighter);
  struct Case {
    const char* clip;
    const char* function;
    float length;
    float eventTime;
  } cases[] = {
      {"attack", "OnHit", 1.25f, 0.75f},  // the earliest of two OnHit events, not the first listed
      {"attack", "OnCounterCheck", 1.25f, 0.5f},
      {"attack", "OnMissing", 1.25f, -1.0f},
      {"beCounter", "OnHit", 2.5f, -1.0f},
      {"Attack", "OnHit", 0.0f, -1.0f},  // by clip name, not state name
      {"nothing", "OnHit", 0.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + "/" + c.function);
    EXPECT_FLOAT_EQ(a->GetClipLength(c.clip), c.length);
    EXPECT_FLOAT_EQ(a->GetEventTime(c.clip, c.function), c.eventTime);
  }
  EXPECT_TRUE(a->HasState("BossStart"));
  EXPECT_FALSE(a->HasState("beCounter"));
  EXPECT_TRUE(a->HasParameter("combo"));
  EXPECT_TRUE(a->GetBool("isRun")) << "bools start at their defaults";
  EXPECT_EQ(a->GetInteger("combo"), 2);
}

// An animator may exist before it has a controller. Queries then return the same values as for
// unknown names, and Play, SetTrigger and a frame must all get through without a state to work on.
// The attempt to play is still reported in the log.
TEST(AnimatorQueries, WithoutAControllerEverythingIsEmpty) {
  World world;
  LogCapture log(world.log());
  auto* a = world.CreateGameObject("o")->AddComponent<Animator>();
  EXPECT_FLOAT_EQ(a->GetClipLength("attack"), 0.0f);
  EXPECT_FLOAT_EQ(a->GetEventTime("attack", "OnHit"), -1.0f);
  EXPECT_FALSE(a->HasState("Idle"));
  EXPECT_EQ(a->currentStateName(), "");
  a->Play("Idle");
  a->SetTrigger("attack");
  world.Frame(0.25);
  EXPECT_TRUE(log.Contains("Play: no state 'Idle'"));
}

// The trigger is taken before frame 1 advances, so Attack gets the whole 0.25 and Idle's Tick at
// 0.25 does not fire. Frame 2 brings it to 0.625, which is 0.5 of the 1.25 s clip. That passes
// OnCounterCheck at 0.5 but not OnHit at 0.75.
TEST(AnimatorQueries, StateAndNormalizedTime) {
  AnimWorld w;
  Animator* a = w.Make(kFighter);
  w.Frame(0.25f, "trigger attack");
  w.Frame(0.375f);
  EXPECT_TRUE(a->IsInState("Attack"));
  EXPECT_FALSE(a->IsInState("Idle"));
  EXPECT_FLOAT_EQ(a->stateTime(), 0.625f);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
  EXPECT_EQ(w.journal, (Journal{"0=Idle", "1=Attack", "2:OnCounterCheck"}));
}

TEST(AnimatorWarnings, UnknownParametersWarnOncePerNameAndChangeNothing) {
  AnimWorld w;
  LogCapture log(w.world.log());
  Animator* a = w.Make(kFighter);
  a->SetTrigger("atack");
  a->SetTrigger("atack");
  a->SetBool("attack", true);  // a trigger, not a bool
  // A transition is checked just when a step runs. Without this frame the state would be Idle even
  // if SetBool had wrongly set the trigger of the same name.
  w.Frame(0.25f);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_EQ(log.Count("Animator on 'hero' (Animators/test): SetTrigger: no trigger 'atack'"), 1);
  EXPECT_TRUE(log.Contains("SetBool: no bool 'attack'"));
}

// ---------------------------------------------------------------- property tracks

const char* kTracks = R"({
  "clips": [{"name": "show", "length": 1, "tracks": [
      {"path": "Body/Sword", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
      {"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, 0]}]},
      {"path": "", "property": "scale", "interpolation": "step",
       "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [3, 3, 3]}]},
      {"path": "Body", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      {"path": "Body", "property": "color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}]},
      {"path": "Missing/Child", "property": "active", "keys": [{"time": 0, "value": false}]}]}],
  "states": [{"name": "Show", "clip": "show"}]})";

TEST(AnimatorTracks, DriveDescendantsAfterTimeAdvances) {
  AnimWorld w;
  LogCapture log(w.world.log());
  std::vector<float> alphas;
  // Registering an empty function replaces an existing binding with none, which leads to the "no
  // binding" warning below.
  w.world.Get<AnimatedPropertyBindings>().Register("color", {});  // as if no module bound it
  // Records the values instead of applying them, so the test can check each sampled alpha without
  // a component that has one.
  w.world.Get<AnimatedPropertyBindings>().Register("alpha", [&](GameObject& target, const AnimatedValue& v) {
    EXPECT_EQ(target.name(), "Body");
    alphas.push_back(std::get<float>(v));
  });
  // The children are created after the controller is set and the tracks still reach them, so paths
  // must not be resolved for good at this point.
  w.Make(kTracks);
  GameObject* body = w.world.CreateGameObject("Body", w.object->transform());
  GameObject* sword = w.world.CreateGameObject("Sword", body->transform());

  // At t = 0.25 position is interpolated to a quarter of (2, 4, 0), giving (0.5, 1, 0). The step
  // track keeps its first key until 0.5 is reached.
  w.Frame(0.25f);
  EXPECT_TRUE(sword->activeSelf());
  EXPECT_EQ(body->transform()->localPosition(), (Vec3{0.5f, 1, 0}));
  EXPECT_EQ(w.object->transform()->localScale(), (Vec3{1, 1, 1}));
  w.Frame(0.25f);
  EXPECT_FALSE(sword->activeSelf()) << "hidden at t = 0.5, in the step that reaches it";
  EXPECT_EQ(body->transform()->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(w.object->transform()->localScale(), (Vec3{3, 3, 3}));
  // State time becomes 1.5, but the tracks are sampled at the clip's end, 1. Alpha is therefore
  // 1.0 and position is its last key, with no extrapolation.
  w.Frame(1.0f);
  EXPECT_EQ(body->transform()->localPosition(), (Vec3{2, 4, 0})) << "held at the end of a non-looping clip";
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 1.0f}));

  // Both problems persist over three frames, yet each is reported once. Logging per step would
  // flood the log.
  EXPECT_EQ(log.Count("Animator controller 'Animators/test': no binding for property 'color'; its tracks do nothing"), 1);
  EXPECT_EQ(log.Count("Animator controller 'Animators/test': track path 'Missing/Child' not found under 'hero'"), 1);
}

TEST(AnimatorTracks, UnregisteredPropertyWarnsOncePerController) {
  AnimWorld w;
  LogCapture log(w.world.log());
  w.world.Get<AnimatedPropertyBindings>().Register("alpha", {});  // as if no module bound them
  w.world.Get<AnimatedPropertyBindings>().Register("color", {});
  w.Make(kTracks, "first");
  auto* second = w.world.CreateGameObject("second")->AddComponent<Animator>();
  // Reuses the controller that Make has put in the library as "Animators/test", so two animators
  // share the same unbound properties.
  second->SetController("Animators/test");
  w.world.RunFrames(3);
  int warnings = 0;
  // Counts by text, because the missing track path is logged as well, and that message depends on
  // the object.
  for (const LogLine& line : log.lines())
    if (line.text.find("no binding for property") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 2) << "one for alpha, one for color, whatever the number of animators";
}

// ---------------------------------------------------------------- lifecycle

TEST(AnimatorLifecycle, GoingInactiveReturnsToDefaultsButKeepsSpeed) {
  AnimWorld w;
  Animator* a = w.Make(kFighter);
  a->SetBool("isRun", false);
  a->SetSpeed(0.5f);
  w.Frame(0.25f, "trigger attack");
  ASSERT_TRUE(a->IsInState("Attack"));
  // Deactivating discards the state, its time and the parameters, so Attack becomes Idle and isRun
  // returns to true. Speed is a setting of the animator itself and survives.
  w.object->SetActive(false);
  w.Frame(0.25f);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_FLOAT_EQ(a->stateTime(), 0.0f) << "an inactive animator is not stepped";
  EXPECT_TRUE(a->GetBool("isRun"));
  EXPECT_FLOAT_EQ(a->speed(), 0.5f);
  a->Play("BossStart");  // while inactive: kept for when it is shown
  w.object->SetActive(true);
  // Read without running a frame: the state requested while inactive must already be current once
  // the object is active, not replaced by the default.
  EXPECT_TRUE(a->IsInState("BossStart"));
}

// Disabling pauses, where deactivating the object resets. Frame 2 is skipped entirely, so time
// goes from 0.125 to 0.375 in frame 3, and Tick at 0.25 fires there without catching up on the
// lost frame.
TEST(AnimatorLifecycle, DisabledAnimatorHoldsItsPlace) {
  AnimWorld w;
  Animator* a = w.Make(kFighter);
  w.Frame(0.125f);
  a->SetEnabled(false);
  w.Frame(0.25f);
  EXPECT_FLOAT_EQ(a->stateTime(), 0.125f);
  a->SetEnabled(true);
  w.Frame(0.25f);
  EXPECT_FLOAT_EQ(a->stateTime(), 0.375f);
  EXPECT_EQ(w.journal, (Journal{"0=Idle", "3:Tick"}));
}

// An event handler can remove what the running step depends on. Both events share the time 0.125,
// so Second is already due in the same step when First changes the animator, and it must still be
// dropped.
TEST(AnimatorLifecycle, HandlerThatEndsTheAnimatorEndsTheStepSafely) {
  const char* kTwoEvents = R"({
    "clips": [{"name": "c", "length": 1, "events": [{"time": 0.125, "function": "First"},
                                                    {"time": 0.125, "function": "Second"}]}],
    "states": [{"name": "Idle", "clip": "c"}]})";
  struct Case {
    const char* name;
    // Takes the world as an argument because each case gets a fresh one, built inside the loop.
    std::function<void(AnimWorld&)> inFirst;
  } cases[] = {
      {"destroy the object", [](AnimWorld& w) { w.world.Destroy(w.object); }},
      {"deactivate the object", [](AnimWorld& w) { w.object->SetActive(false); }},
      {"disable the animator", [](AnimWorld& w) { w.animator->SetEnabled(false); }},
      {"replace the controller", [](AnimWorld& w) {
         w.world.Get<AnimatorControllerLibrary>().Add("Animators/other", nlohmann::json::parse(R"({
           "clips": [{"name": "c", "length": 1}], "states": [{"name": "Other", "clip": "c"}]})"));
         w.animator->SetController("Animators/other");
         w.world.Get<AnimatorControllerLibrary>().Clear();  // the old controller has no other owner now
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimWorld w;
    w.Make(kTwoEvents);
    w.listener->Listen("First", [&](const MessageArg&) { c.inFirst(w); });
    bool secondFired = false;
    w.listener->Listen("Second", [&](const MessageArg&) { secondFired = true; });
    w.Frame(0.25f);
    // A second frame shows that the dropped event is not merely postponed to the next step.
    w.Frame(0.25f);
    // Checks a local flag and not the animator, which in the first case has been destroyed along
    // with its object.
    EXPECT_FALSE(secondFired);
  }
}

TEST(AnimatorLifecycle, SystemStepsOnlyLiveAnimators) {
  AnimWorld w;
  w.Make(kFighter);
  AnimatorSystem& system = w.world.Get<AnimatorSystem>();
  EXPECT_EQ(system.count(), 1);
  w.world.Destroy(w.object);
  // The count is read after two frames, so the test does not fix the moment at which a destroyed
  // animator leaves the system.
  w.world.RunFrames(2);
  EXPECT_EQ(system.count(), 0);
}

// ---------------------------------------------------------------- recorder and messages

TEST(AnimatorRecorderTest, RecordsTriggersAndStatesWithObjectAndGameTime) {
  AnimWorld w;
  w.world.SetTimeScale(0.5f);
  Animator* a = w.Make(kFighter);
  // The trigger is recorded before the clock moves, at 0. The state it leads to is recorded during
  // the frame, at 0.5 * 0.5 = 0.25 of game time.
  w.Frame(0.5f, "trigger attack");
  // Setting a trigger is recorded at once, with no further frame and whether or not a transition
  // uses it.
  a->SetTrigger("attack");
  const AnimatorRecorder& r = w.world.Get<AnimatorRecorder>();
  ASSERT_EQ(r.triggers().size(), 2u);
  EXPECT_EQ(r.triggers()[0].object, "hero");
  EXPECT_EQ(r.triggers()[0].name, "attack");
  EXPECT_FLOAT_EQ(r.triggers()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(r.triggers()[1].time, 0.25f) << "scaled game time";
  ASSERT_EQ(r.states().size(), 2u);
  // Index 0 is the default state Idle, entered when the controller was set.
  EXPECT_EQ(r.states()[1].name, "Attack");
  EXPECT_FLOAT_EQ(r.states()[1].time, 0.25f);
  EXPECT_TRUE(r.HasEntered("hero", "Attack"));
  EXPECT_FALSE(r.HasEntered("hero", "BossStart"));
  EXPECT_TRUE(r.HasTrigger("hero", "attack"));
}

// Clip events reach just the animator's own object, while enter and exit messages also reach its
// ancestors. The listener on the parent therefore misses OnHit but gets both state messages, exit
// before enter.
TEST(AnimatorMessages, StateMessagesGoUpwardsEventsStayOnTheObject) {
  const char* kExitMessage = R"({
    "parameters": [{"name": "go", "type": "trigger"}],
    "clips": [{"name": "c", "length": 1, "events": [{"time": 0, "function": "OnHit"}]}],
    "states": [{"name": "A", "clip": "c", "exitMessage": "OnFSMStateExit"}, {"name": "B", "enterMessage": "OnEnterB"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "go"}]}]})";
  AnimWorld w;
  GameObject* actor = w.world.CreateGameObject("actor");
  auto* actorListener = actor->AddComponent<anim_test::Listener>();
  Journal atActor;
  // The name is captured by value because m changes with each pass, while the journal is shared by
  // reference.
  for (const char* m : {"OnHit", "OnFSMStateExit", "OnEnterB"})
    actorListener->Listen(m, [&atActor, m](const MessageArg&) { atActor.push_back(m); });
  w.Make(kExitMessage, "model");
  w.object->transform()->SetParent(actor->transform(), false);
  w.Frame(0.25f);
  w.Frame(0.25f, "trigger go");
  EXPECT_EQ(w.journal, (Journal{"0=A", "1:OnHit", "2=B", "2:OnFSMStateExit", "2:OnEnterB"}));
  EXPECT_EQ(atActor, (Journal{"OnFSMStateExit", "OnEnterB"}));
}

// The mode set at run time belongs to the animator: a controller loaded afterwards, whatever
// its own mode, does not take it back.
TEST(AnimatorUpdateMode, TheRunTimeChoiceOutlivesAControllerChange) {
  AnimWorld w;
  Animator* a = w.Make(kFighter);
  EXPECT_EQ(a->updateMode(), AnimatorUpdateMode::Scaled) << "the controller's until set";
  a->SetUpdateMode(AnimatorUpdateMode::Unscaled);
  nlohmann::json scaled = nlohmann::json::parse(kFighter);
  // States the mode outright instead of leaving it out, so the test also covers a controller that
  // asks for the opposite clock.
  scaled["updateMode"] = "scaled";
  w.world.Get<AnimatorControllerLibrary>().Add("Animators/other", scaled);
  a->SetController("Animators/other");
  EXPECT_EQ(a->updateMode(), AnimatorUpdateMode::Unscaled);
  // With game time stopped, just the unscaled clock can move the state, so this checks the
  // behaviour as well as the stored mode.
  w.world.SetTimeScale(0);
  w.Frame(0.25f);
  EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);
}

// ---------------------------------------------------------------- templates

TEST(AnimatorTemplate, RegisteredWithItsFields) {
  AnimWorld w;
  // Added before the fields are loaded, since loading sets the controller and the Idle state is
  // expected straight afterwards.
  w.world.Get<AnimatorControllerLibrary>().Add("Animators/hero", nlohmann::json::parse(kFighter));
  ComponentRegistry& registry = w.world.Get<ComponentRegistry>();
  RegisterAnimComponents(registry);
  const ComponentRegistry::Entry* entry = registry.Find("Animator");
  ASSERT_NE(entry, nullptr);
  GameObject* o = w.world.CreateGameObject("model");
  Component* added = entry->add(*o);
  // Loading with enabled false must still set up the controller and enter its default state;
  // disabling merely stops the stepping.
  entry->load(*added, nlohmann::json{{"controller", "Animators/hero"}, {"speed", 0.5}, {"enabled", false}});
  auto* a = o->GetComponent<Animator>();
  ASSERT_EQ(a, added);
  EXPECT_EQ(a->controllerPath(), "Animators/hero");
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_FLOAT_EQ(a->speed(), 0.5f);
  EXPECT_FALSE(a->enabled());
  nlohmann::json saved;
  entry->save(*a, saved);
  // Exact equality means that saving writes back the three loaded fields and adds no others.
  EXPECT_EQ(saved, (nlohmann::json{{"controller", "Animators/hero"}, {"speed", 0.5}, {"enabled", false}}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Unlike the tests above, this one replaces no bindings and checks that the registered ones reach
// real interface components. One frame of 0.5 puts both linear tracks halfway: alpha falls from 1
// to 0.5 and fill rises from 0 to 0.5. The colour has a single key, which holds throughout.
TEST(AnimatorTracks, InterfacePropertiesReachCanvasGroupImageAndColour) {
  World world;
  world.Get<AnimatorControllerLibrary>().Add("Animators/fade", nlohmann::json::parse(R"({
    "clips": [{"name": "fade", "length": 1, "tracks": [
        {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "Bar", "property": "fill", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"path": "Bar", "property": "color", "interpolation": "step", "keys": [{"time": 0, "value": [1, 0, 0, 1]}]}]}],
    "states": [{"name": "Fade", "clip": "fade"}]})"));
  GameObject* panel = world.CreateGameObject<RectTransform>("panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* bar = world.CreateGameObject<RectTransform>("Bar", panel->transform());
  auto* image = bar->AddComponent<Image>();
  panel->AddComponent<Animator>()->SetController("Animators/fade");
  world.Frame(0.5);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace engine
