/*
 * Checks how controller JSON becomes an AnimatorController, and how the library hands such
 * controllers to animators. Base() supplies a valid document; the table of bad cases spoils a
 * fresh copy of it in one place, then expects a logged error and a controller that keeps what is
 * still usable. Further tests play a controller that had a bad item, pass data that is not an
 * object, and count how often the library calls its loader.
 */
#include "engine/anim/animator_controller.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

using nlohmann::json;

// The indexes in the tests below rest on this order: clips idle 0 and atk 1, states Idle 0 and Atk
// 1, one transition 0. The default state is the second one and the update mode is unscaled, so
// both differ from the fallbacks (first state, scaled) and a reader that ignored either field
// would be noticed.
json Base() {
  return json::parse(R"({
    "parameters": [{"name": "attack", "type": "trigger"}, {"name": "isRun", "type": "bool", "default": true}],
    "clips": [{"name": "idle", "length": 1, "loop": true},
              {"name": "atk", "length": 1, "events": [{"time": 0.5, "function": "OnHit", "int": 2}],
               "tracks": [{"path": "Trail", "property": "active", "keys": [{"time": 0, "value": true}]}]}],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Atk", "clip": "atk", "speed": 1.5}],
    "transitions": [{"from": "Idle", "to": "Atk", "conditions": [{"trigger": "attack"}], "duration": 0.1}],
    "defaultState": "Atk",
    "updateMode": "unscaled"})");
}

TEST(AnimatorControllerData, ReadsEveryPart) {
  World world;
  LogCapture log(world.log());
  auto c = AnimatorController::FromJson("Animators/hero", Base(), world.log());
  // ASSERT and not EXPECT, because every line below dereferences c.
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(c->parameters.size(), 2u);
  EXPECT_EQ(c->parameters[1].type, AnimatorParameterType::Bool);
  EXPECT_TRUE(c->parameters[1].defaultBool);
  ASSERT_EQ(c->clips.size(), 2u);
  EXPECT_TRUE(c->clips[0].loop);
  ASSERT_EQ(c->clips[1].events.size(), 1u);
  EXPECT_EQ(c->clips[1].events[0].argument, MessageArg(2));
  ASSERT_EQ(c->clips[1].tracks.size(), 1u);
  EXPECT_EQ(c->states[1].clip, 1);
  EXPECT_FLOAT_EQ(c->states[1].speed, 1.5f);
  ASSERT_EQ(c->transitions.size(), 1u);
  // Each state has a list of indexes into transitions, not copies: state 0 (Idle) owns transition
  // 0.
  EXPECT_EQ(c->stateTransitions[0], (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(c->transitions[0].duration, 0.1f);
  EXPECT_EQ(c->defaultState, 1);
  EXPECT_EQ(c->updateMode, AnimatorUpdateMode::Unscaled);
}

// One way to damage Base(). spoil edits the copy before parsing, error is the message this must
// cause, and check looks at what is left in the parsed controller.
struct BadCase {
  const char* name;
  std::function<void(json&)> spoil;
  std::string error;  // the whole engine error line, after the controller's name
  std::function<void(const AnimatorController&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

// An appended item takes the index after the good ones, so a bad transition is reported as
// "transition 1". In the nested braces, pairs that start with a string become an object, and the
// extra outer pair around conditions and keys makes a list of one.
const BadCase kBadCases[] = {
    {"TransitionToUnknownState",
     [](json& j) { j["transitions"].push_back({{"from", "Idle"}, {"to", "Atak"}, {"conditions", {{{"trigger", "attack"}}}}}); },
     "transition 1 (Idle -> Atak): unknown state 'Atak'",
     [](const AnimatorController& c) { EXPECT_EQ(c.transitions.size(), 1u); }},
    {"TransitionFromUnknownState",
     [](json& j) { j["transitions"].push_back({{"from", "Idel"}, {"to", "Atk"}, {"hasExitTime", true}}); },
     "transition 1 (Idel -> Atk): unknown state 'Idel'",
     [](const AnimatorController& c) { EXPECT_EQ(c.transitions.size(), 1u); }},
    {"UnknownTriggerInACondition",
     [](json& j) { j["transitions"].push_back({{"from", "any"}, {"to", "Idle"}, {"conditions", {{{"trigger", "atack"}}}}}); },
     "transition 1 (any -> Idle): unknown trigger parameter 'atack'",
     [](const AnimatorController& c) { EXPECT_TRUE(c.anyStateTransitions.empty()); }},
    {"BoolConditionOnATrigger",
     [](json& j) {
       // The name attack exists in Base(), but as a trigger. A condition looks for a parameter of
       // its own kind, so the message calls it an unknown bool.
       j["transitions"].push_back({{"from", "Atk"}, {"to", "Idle"}, {"conditions", {{{"bool", "attack"}, {"value", true}}}}});
     },
     "transition 1 (Atk -> Idle): unknown bool parameter 'attack'",
     [](const AnimatorController& c) { EXPECT_TRUE(c.stateTransitions[1].empty()); }},
    {"TransitionWithoutConditionOrExitTime", [](json& j) { j["transitions"].push_back({{"from", "Atk"}, {"to", "Idle"}}); },
     "transition 1 (Atk -> Idle): has neither a condition nor an exit time",
     [](const AnimatorController& c) { EXPECT_EQ(c.transitions.size(), 1u); }},
    {"EventOutsideItsClip",
     [](json& j) { j["clips"][1]["events"].push_back({{"time", 1.5}, {"function", "OnLate"}}); },
     "clip 1 'atk' event 1 'OnLate': time is missing or outside the clip",
     [](const AnimatorController& c) { EXPECT_EQ(c.clips[1].events.size(), 1u); }},
    {"EventWithoutFunction", [](json& j) { j["clips"][1]["events"].push_back({{"time", 0.25}}); },
     "clip 1 'atk' event 1 '': has no function",
     [](const AnimatorController& c) { EXPECT_EQ(c.clips[1].events.size(), 1u); }},
    {"EventWithAnIllTypedArgument",
     [](json& j) { j["clips"][1]["events"].push_back({{"time", 0.25}, {"function", "OnDeriveStart"}, {"string", 7}}); },
     "clip 1 'atk' event 1 'OnDeriveStart': string argument is not a text",
     [](const AnimatorController& c) { EXPECT_EQ(c.clips[1].events.size(), 1u); }},
    {"TrackOfAnUnknownProperty",
     [](json& j) {
       j["clips"][1]["tracks"].push_back(
           {{"path", "Body"}, {"property", "rotation"}, {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}}}});
     },
     "clip 1 'atk' track 1 'Body' rotation: unknown property 'rotation'",
     [](const AnimatorController& c) { EXPECT_EQ(c.clips[1].tracks.size(), 1u); }},
    {"TrackKeysOfTheWrongKind",
     [](json& j) {
       // The property is a known one, unlike in the case above; only the three-number value does
       // not fit, since active takes a boolean.
       j["clips"][1]["tracks"].push_back(
           {{"path", "Body"}, {"property", "active"}, {"keys", {{{"time", 0}, {"value", {1, 2, 3}}}}}});
     },
     "clip 1 'atk' track 1 'Body' active: keys are missing or not of the property's kind",
     [](const AnimatorController& c) { EXPECT_EQ(c.clips[1].tracks.size(), 1u); }},
    {"ClipWithNegativeLength", [](json& j) { j["clips"].push_back({{"name", "bad"}, {"length", -1}}); },
     "clip 2 'bad': length is missing or negative",
     [](const AnimatorController& c) { EXPECT_EQ(c.FindClip("bad"), -1); }},
    {"StateWithAnUnknownClipStaysWithoutOne", [](json& j) { j["states"].push_back({{"name", "Ghost"}, {"clip", "ghost"}}); },
     "state 2 'Ghost': unknown clip 'ghost'; the state plays no clip",
     [](const AnimatorController& c) {
       // Unlike a bad transition or event, this state is kept, with -1 as its clip. The ASSERT
       // stops the lambda before states[2] is read if the state was dropped.
       ASSERT_EQ(c.FindState("Ghost"), 2);
       EXPECT_EQ(c.states[2].clip, -1);
     }},
    {"StateDeclaredTwice", [](json& j) { j["states"].push_back({{"name", "Idle"}, {"clip", "atk"}}); },
     "state 2 'Idle': is declared twice",
     [](const AnimatorController& c) {
       // The first declaration wins: Idle keeps clip 0 (idle) and does not take clip 1 (atk) from
       // the second one.
       EXPECT_EQ(c.states.size(), 2u);
       EXPECT_EQ(c.states[0].clip, 0);
     }},
    {"ClearListNamingAnUnknownTrigger",
     [](json& j) { j["states"][1]["clearTriggersOnEnter"] = {"attack", "isRun", "nope"}; },
     "state 1 'Atk': clearTriggersOnEnter: unknown trigger 'isRun'",
     [](const AnimatorController& c) { EXPECT_EQ(c.states[1].clearTriggersOnEnter, (std::vector<int>{0})); }},
    {"ParameterOfAnUnknownType", [](json& j) { j["parameters"].push_back({{"name", "x"}, {"type", "vector"}}); },
     "parameter 2 'x': unknown type 'vector'", [](const AnimatorController& c) { EXPECT_EQ(c.FindParameter("x"), -1); }},
    {"UnknownDefaultStateFallsBackToTheFirst", [](json& j) { j["defaultState"] = "Attack"; },
     "defaultState: unknown state 'Attack'; 'Idle' is used",
     [](const AnimatorController& c) { EXPECT_EQ(c.defaultState, 0); }},
    {"UnknownUpdateModeIsScaled", [](json& j) { j["updateMode"] = "realtime"; },
     "updateMode: unknown mode 'realtime'; scaled is used",
     [](const AnimatorController& c) { EXPECT_EQ(c.updateMode, AnimatorUpdateMode::Scaled); }},
    {"StatesNotAList", [](json& j) { j["states"] = {{"name", "Idle"}}; }, "states: not a list",
     [](const AnimatorController& c) {
       // The braces in spoil build an object with the key "name", not a list. With no states left,
       // the transition from Idle to Atk has nothing to refer to and must go as well.
       EXPECT_TRUE(c.states.empty());
       EXPECT_TRUE(c.transitions.empty()) << "their states are gone";
     }},
};

class AnimatorControllerBadData : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimatorControllerBadData, LoggedNamingControllerAndItemThenSkipped) {
  const BadCase& c = GetParam();
  World world;
  LogCapture log(world.log());
  json data = Base();
  c.spoil(data);
  auto controller = AnimatorController::FromJson("Animators/bad", data, world.log());
  // Bad items still give a controller; a null result is for data that is not a JSON object at all.
  ASSERT_NE(controller, nullptr);
  // Contains asks for one line among possibly several, since one spoiled field can cause more
  // errors: the clear list names both isRun and nope. The loop below holds every line to the same
  // source and level.
  EXPECT_TRUE(log.Contains("Animator controller 'Animators/bad': " + c.error)) << log.lines().size() << " lines";
  for (const LogLine& line : log.lines()) {
    EXPECT_EQ(line.source, LogSource::Engine);
    EXPECT_EQ(line.level, LogLevel::Error);
  }
  c.check(*controller);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Items, AnimatorControllerBadData, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

TEST(AnimatorControllerData, TheRestStillPlaysAfterABadItem) {
  World world;
  LogCapture log(world.log());
  json data = Base();
  // The bad transition goes in front, so the good one is second in the data but first among those
  // kept. This would show an index list that still counted the skipped item. The logged number, 0,
  // is the position in the data.
  data["transitions"].insert(data["transitions"].begin(),
                             json{{"from", "Idle"}, {"to", "Nowhere"}, {"conditions", {{{"trigger", "attack"}}}}});
  // Base() starts in Atk, where the trigger would have no transition to take.
  data["defaultState"] = "Idle";
  auto* a = world.CreateGameObject("hero")->AddComponent<Animator>();
  a->SetController(world.Get<AnimatorControllerLibrary>().Add("Animators/bad", data));
  a->SetTrigger("attack");
  world.Frame(0.25);
  EXPECT_TRUE(a->IsInState("Atk"));
  EXPECT_TRUE(log.Contains("transition 0 (Idle -> Nowhere): unknown state 'Nowhere'"));
}

TEST(AnimatorControllerData, NotAnObjectIsAnEmptyResult) {
  World world;
  LogCapture log(world.log());
  EXPECT_EQ(AnimatorController::FromJson("Animators/bad", json::array({1, 2}), world.log()), nullptr);
  EXPECT_TRUE(log.Contains("Animator controller 'Animators/bad': not a JSON object"));
}

TEST(AnimatorControllerLibraryTest, LoadsEachPathOnceThroughTheLoader) {
  World world;
  LogCapture log(world.log());
  int reads = 0;
  auto& library = world.Get<AnimatorControllerLibrary>();
  // Counts its calls and knows a single path; nullopt is the answer for any other. The counter is
  // captured by reference, so the loader may run only while this test body does.
  library.SetLoader([&](std::string_view path) -> std::optional<json> {
    ++reads;
    if (path == "Animators/hero") return Base();
    return std::nullopt;
  });
  auto* first = world.CreateGameObject("a")->AddComponent<Animator>();
  auto* second = world.CreateGameObject("b")->AddComponent<Animator>();
  first->SetController("Animators/hero");
  second->SetController("Animators/hero");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(first->controller(), second->controller()) << "one parsed controller, shared";
  EXPECT_EQ(first->controller()->name, "Animators/hero");

  auto* missing = world.CreateGameObject("c")->AddComponent<Animator>();
  missing->SetController("Animators/ghost");
  // Setting the same missing path again must neither call the loader nor log a second time. The
  // total of two reads is one for hero and one for ghost. The animator still remembers the path
  // although it has no controller.
  missing->SetController("Animators/ghost");
  EXPECT_EQ(missing->controller(), nullptr);
  EXPECT_EQ(missing->controllerPath(), "Animators/ghost");
  EXPECT_EQ(log.Count("Animator controller 'Animators/ghost' not found"), 1);
  EXPECT_EQ(reads, 2);
  world.Frame(0.25);  // an animator without a controller steps quietly
}

// A library that was never given a loader answers as it does for an unknown path, with null and a
// "not found" line.
TEST(AnimatorControllerLibraryTest, WithoutALoaderNothingIsFound) {
  World world;
  LogCapture log(world.log());
  EXPECT_EQ(world.Get<AnimatorControllerLibrary>().Load("Animators/hero"), nullptr);
  EXPECT_TRUE(log.Contains("'Animators/hero' not found"));
}

}  // namespace
}  // namespace engine
