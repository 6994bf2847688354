#pragma once
// An animator controller: the data one or more animators play. Parameters, clips, states,
// transitions, a default state and an update mode, read from one JSON file per controller:
//
// {
//   "parameters":  [{"name": "beHit", "type": "trigger"},
//                   {"name": "isRun", "type": "bool", "default": false},
//                   {"name": "combo", "type": "int", "default": 0}, {"name": "f", "type": "float"}],
//   "clips": [{"name": "attack", "length": 1.2, "loop": false,
//              "events": [{"time": 0.4, "function": "OnHit"},
//                         {"time": 0.6, "function": "OnDeriveStart", "string": "1002"}],
//                         // or "int": 3, or "float": 0.5
//              "tracks": [{"path": "Weapon/Trail", "property": "active",
//                          "interpolation": "step" | "linear",
//                          "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]}],
//   "states": [{"name": "Attack", "clip": "attack", "speed": 1,
//               "clearTriggersOnEnter": ["attack"], "clearTriggersOnExit": [],
//               "enterMessage": "", "exitMessage": "OnFSMStateExit"}],
//   "transitions": [{"from": "any" | "<state>", "to": "<state>",
//                    "conditions": [{"trigger": "attack"}, {"bool": "isRun", "value": true},
//                                   {"int": "combo", "op": "greater", "value": 2}],
//                    "hasExitTime": true, "exitTime": 0.9, "duration": 0.1,
//                    "canTransitionToSelf": true}],
//   "defaultState": "Idle",
//   "updateMode": "scaled" | "unscaled"
// }
//
// Track values: "active" a bool, "position"/"scale" [x,y,z], "alpha"/"fill" a number,
// "color" [r,g,b,a]. Condition ops: "greater", "less", "equals", "notEqual" ("equals" and
// "notEqual" for ints only). A state's "exitMessage"/"enterMessage" is sent upwards from the
// animator's object when the state is left/entered.
//
// Bad items are engine errors naming the controller and the item, and are skipped: unknown
// states or parameters in a transition, a transition with neither a condition nor an exit time,
// events outside their clip, tracks with unknown properties or ill-typed keys, a state naming
// an unknown clip (the state stays, without a clip).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animation_clip.hpp"

namespace engine {

class Log;

enum class AnimatorParameterType { Trigger, Bool, Int, Float };
enum class AnimatorUpdateMode { Scaled, Unscaled };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0;
};

enum class AnimatorConditionMode { Trigger, IsTrue, IsFalse, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
  float threshold = 0;  // for the comparisons
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // -1: a state without a clip (length 0)
  float speed = 1;
  std::vector<int> clearTriggersOnEnter;
  std::vector<int> clearTriggersOnExit;
  std::string enterMessage;
  std::string exitMessage;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;   // normalized time of the source state
  float duration = 0;   // fade seconds; visual only
  bool canTransitionToSelf = true;  // an any-state transition may restart the current state
};

struct AnimatorController {
  std::string name;  // the resource path it was loaded from
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // file order
  std::vector<int> anyStateTransitions;         // indices into transitions, file order
  std::vector<std::vector<int>> stateTransitions;  // per state, indices, file order
  int defaultState = -1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  int FindState(std::string_view name) const;
  const AnimationClip* ClipOf(int state) const;
  // Clip length in seconds (0 without a clip); the event's time, -1 without clip or event.
  float ClipLength(std::string_view clip) const;
  float EventTime(std::string_view clip, std::string_view function) const;

  // Reads a controller file; bad items are logged as engine errors and skipped. Null only when
  // the data is not a JSON object.
  static std::shared_ptr<const AnimatorController> FromJson(std::string name, const nlohmann::json& data,
                                                            Log& log);
};

}  // namespace engine
