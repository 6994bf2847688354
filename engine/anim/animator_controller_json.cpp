// Reading an animator controller file. Every bad item is an engine error that names the
// controller and the item, and is skipped; the rest of the controller still loads.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller.hpp"
#include "engine/platform/log.hpp"

namespace engine {

namespace {

using nlohmann::json;

// Null for an absent key and for a value that is not an object, so a stray 5 in a list reads as an
// item without members. A key holding JSON null still gives a pointer. The pointer goes into the
// given document.
const json* Member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A value of another type counts as absent: "name": 7 yields the fallback, here the empty string.
std::string StringOr(const json& object, const char* key, std::string fallback = {}) {
  const json* v = Member(object, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

// Accepts null so that a Member() result can be passed straight in. On failure out keeps its
// value, so a bad float default leaves the parameter at 0.
bool ReadFloat(const json* v, float& out) {
  if (!v || !v->is_number()) return false;
  double d = v->get<double>();
  if (!std::isfinite(d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool ReadVec3(const json& v, Vec3& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const json& c : v)
    if (!c.is_number()) return false;
  out = Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

// Alpha may be left out and is then 1: [1, 0.5, 0] reads as (1, 0.5, 0, 1).
bool ReadColor(const json& v, Color& out) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  for (const json& c : v)
    if (!c.is_number()) return false;
  out = Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  return true;
}

// The JSON shape that a track's keys must have, chosen once from the track's property and then
// used to check each key.
enum class ValueKind { Bool, Float, Vec3, Color };

// kind is written only on an exact match, so the result must be tested before kind is used.
bool PropertyKind(std::string_view property, ValueKind& kind) {
  static constexpr struct {
    std::string_view name;
    ValueKind kind;
  } kProperties[] = {{"active", ValueKind::Bool},  {"position", ValueKind::Vec3}, {"scale", ValueKind::Vec3},
                     {"alpha", ValueKind::Float},  {"color", ValueKind::Color},   {"fill", ValueKind::Float}};
  for (const auto& p : kProperties)
    if (p.name == property) {
      kind = p.kind;
      return true;
    }
  return false;
}

// Nothing is converted between kinds: a key value of 1 on an "active" track is refused, not taken
// as true. out is assigned only on success.
bool ReadValue(const json& v, ValueKind kind, AnimatedValue& out) {
  switch (kind) {
    case ValueKind::Bool:
      if (!v.is_boolean()) return false;
      out = v.get<bool>();
      return true;
    case ValueKind::Float: {
      float f;
      if (!ReadFloat(&v, f)) return false;
      out = f;
      return true;
    }
    case ValueKind::Vec3: {
      Vec3 p;
      if (!ReadVec3(v, p)) return false;
      out = p;
      return true;
    }
    case ValueKind::Color: {
      Color c;
      if (!ReadColor(v, c)) return false;
      out = c;
      return true;
    }
  }
  return false;
}

// Fills one controller in place. Items refer to each other by index into the controller's lists,
// and a skipped item takes no slot: if clip 0 is bad and clip 1 good, the good one gets index 0,
// while the error texts go on counting positions in the file. Only references are held, so the
// controller and the log must outlive the parser.
class Parser {
 public:
  Parser(AnimatorController& c, Log& log) : c_(c), log_(log) {}

  // Names are resolved while a section is read, so the order matters: states look up clips and
  // triggers, transitions look up states and parameters, and the default state needs the finished
  // state list. Reading transitions before states would reject them all for naming unknown states.
  void Run(const json& data) {
    Parameters(data);
    Clips(data);
    States(data);
    Transitions(data);
    DefaultState(data);
    UpdateMode(data);
  }

 private:
  void Error(const std::string& item, std::string_view what) {
    log_.EngineError("Animator controller '" + c_.name + "': " + item + ": " + std::string(what));
  }

  // An absent list is no error at this point, one of the wrong type is; callers get null for both
  // and leave their section empty.
  const json* List(const json& data, const char* key) {
    const json* list = Member(data, key);
    if (list && !list->is_array()) {
      Error(key, "not a list");
      return nullptr;
    }
    return list;
  }

  void Parameters(const json& data) {
    const json* list = List(data, "parameters");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& p = (*list)[i];
      AnimatorParameter param;
      param.name = StringOr(p, "name");
      std::string item = "parameter " + std::to_string(i) + " '" + param.name + "'";
      std::string type = StringOr(p, "type");
      const json* def = Member(p, "default");
      // Clips and states refuse empty names too. Later lookups turn a missing or non-string
      // reference into "" and rely on nothing being found under it.
      if (param.name.empty()) {
        Error(item, "has no name");
        continue;
      }
      // The first declaration keeps the name. Lookups return the first match, so a second one
      // could not be reached by name.
      if (c_.FindParameter(param.name) >= 0) {
        Error(item, "is declared twice");
        continue;
      }
      if (type == "trigger") {
        param.type = AnimatorParameterType::Trigger;
      } else if (type == "bool") {
        param.type = AnimatorParameterType::Bool;
        // A wrong default is reported but the parameter stays, with the default of its type.
        // Dropping it would also reject each transition that tests it.
        if (def && def->is_boolean()) param.defaultBool = def->get<bool>();
        else if (def) Error(item, "default is not a bool");
      } else if (type == "int") {
        param.type = AnimatorParameterType::Int;
        if (def && def->is_number_integer()) param.defaultInt = def->get<int>();
        else if (def) Error(item, "default is not an integer");
      } else if (type == "float") {
        param.type = AnimatorParameterType::Float;
        if (def && !ReadFloat(def, param.defaultFloat)) Error(item, "default is not a number");
      } else {
        Error(item, "unknown type '" + type + "'");
        continue;
      }
      c_.parameters.push_back(std::move(param));
    }
  }

  void Clips(const json& data) {
    const json* list = List(data, "clips");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& j = (*list)[i];
      AnimationClip clip;
      clip.name = StringOr(j, "name");
      std::string item = "clip " + std::to_string(i) + " '" + clip.name + "'";
      if (clip.name.empty()) {
        Error(item, "has no name");
        continue;
      }
      if (c_.FindClip(clip.name) >= 0) {
        Error(item, "is declared twice");
        continue;
      }
      // Has to be read before the events, which are checked against it. A length of 0 is accepted
      // and leaves room only for events at time 0.
      if (!ReadFloat(Member(j, "length"), clip.length) || clip.length < 0) {
        Error(item, "length is missing or negative");
        continue;
      }
      if (const json* loop = Member(j, "loop"); loop && loop->is_boolean()) clip.loop = loop->get<bool>();
      Events(j, clip, item);
      Tracks(j, clip, item);
      c_.clips.push_back(std::move(clip));
    }
  }

  // A bad event costs only itself; the clip and its other events stay.
  void Events(const json& j, AnimationClip& clip, const std::string& clipItem) {
    const json* list = List(j, "events");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& e = (*list)[i];
      AnimationEvent event;
      event.function = StringOr(e, "function");
      std::string item = clipItem + " event " + std::to_string(i) + " '" + event.function + "'";
      if (event.function.empty()) {
        Error(item, "has no function");
        continue;
      }
      // Both ends count as inside: a clip of length 1.2 keeps events at 0 and at 1.2 and drops one
      // at 1.3.
      if (!ReadFloat(Member(e, "time"), event.time) || event.time < 0 || event.time > clip.length) {
        Error(item, "time is missing or outside the clip");
        continue;
      }
      // One argument at most is taken, from the first key present in the order int, string, float.
      // If that one is ill-typed the event is dropped without trying the next, as with {"int":
      // "x", "float": 0.5}. With no such key the argument keeps its initial value.
      if (const json* a = Member(e, "int")) {
        if (!a->is_number_integer()) {
          Error(item, "int argument is not an integer");
          continue;
        }
        event.argument = a->get<int>();
      } else if (const json* s = Member(e, "string")) {
        if (!s->is_string()) {
          Error(item, "string argument is not a text");
          continue;
        }
        event.argument = s->get<std::string>();
      } else if (const json* f = Member(e, "float")) {
        float value;
        if (!ReadFloat(f, value)) {
          Error(item, "float argument is not a number");
          continue;
        }
        event.argument = value;
      }
      clip.events.push_back(std::move(event));
    }
    // The file may list events in any order. The sort is stable, so events at the same time keep
    // their file order: A at 0.6, B at 0.4, C at 0.4 becomes B, C, A.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  void Tracks(const json& j, AnimationClip& clip, const std::string& clipItem) {
    const json* list = List(j, "tracks");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& t = (*list)[i];
      PropertyTrack track;
      track.path = StringOr(t, "path");
      track.property = StringOr(t, "property");
      std::string item = clipItem + " track " + std::to_string(i) + " '" + track.path + "' " + track.property;
      ValueKind kind;
      if (!PropertyKind(track.property, kind)) {
        Error(item, "unknown property '" + track.property + "'");
        continue;
      }
      std::string interpolation = StringOr(t, "interpolation", "linear");
      if (interpolation != "linear" && interpolation != "step") {
        Error(item, "unknown interpolation '" + interpolation + "'");
        continue;
      }
      // A bool has no values in between, so an "active" track steps even when its interpolation is
      // "linear" or left out.
      track.linear = interpolation == "linear" && kind != ValueKind::Bool;
      const json* keys = Member(t, "keys");
      // One bad key drops the whole track, unlike events, and the loop stops there. An empty list
      // fails as well, so a stored track has at least one key.
      bool ok = keys && keys->is_array() && !keys->empty();
      for (size_t k = 0; ok && k < keys->size(); ++k) {
        PropertyKey key;
        const json* value = Member((*keys)[k], "value");
        // The null test on value must come before it is dereferenced; the && order ensures that.
        ok = ReadFloat(Member((*keys)[k], "time"), key.time) && value && ReadValue(*value, kind, key.value);
        if (ok) track.keys.push_back(std::move(key));
      }
      if (!ok) {
        Error(item, "keys are missing or not of the property's kind");
        continue;
      }
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const PropertyKey& a, const PropertyKey& b) { return a.time < b.time; });
      clip.tracks.push_back(std::move(track));
    }
  }

  // Returns parameter indices in file order. A bad entry is reported and left out while the state
  // and the other entries stay; the name of a bool, int or float parameter counts as unknown here.
  std::vector<int> TriggerList(const json& s, const char* key, const std::string& item) {
    std::vector<int> out;
    const json* list = Member(s, key);
    if (!list) return out;
    if (!list->is_array()) {
      Error(item, std::string(key) + " is not a list");
      return out;
    }
    for (const json& n : *list) {
      std::string name = n.is_string() ? n.get<std::string>() : std::string();
      int p = c_.FindParameter(name);
      if (p < 0 || c_.parameters[p].type != AnimatorParameterType::Trigger) {
        Error(item, std::string(key) + ": unknown trigger '" + name + "'");
        continue;
      }
      out.push_back(p);
    }
    return out;
  }

  void States(const json& data) {
    const json* list = List(data, "states");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& s = (*list)[i];
      AnimatorState state;
      state.name = StringOr(s, "name");
      std::string item = "state " + std::to_string(i) + " '" + state.name + "'";
      if (state.name.empty()) {
        Error(item, "has no name");
        continue;
      }
      if (c_.FindState(state.name) >= 0) {
        Error(item, "is declared twice");
        continue;
      }
      std::string clip = StringOr(s, "clip");
      // A state without a clip name gets -1 silently, one with an unknown name gets -1 and an
      // error. The state is kept in both cases, so transitions to it still resolve.
      if (!clip.empty()) {
        state.clip = c_.FindClip(clip);
        if (state.clip < 0) Error(item, "unknown clip '" + clip + "'; the state plays no clip");
      }
      if (const json* speed = Member(s, "speed")) {
        // For a negative number ReadFloat has already stored it in state.speed, so 1 has to be put
        // back explicitly.
        if (!ReadFloat(speed, state.speed) || state.speed < 0) {
          Error(item, "speed is not a number of 0 or more; 1 is used");
          state.speed = 1;
        }
      }
      state.clearTriggersOnEnter = TriggerList(s, "clearTriggersOnEnter", item);
      state.clearTriggersOnExit = TriggerList(s, "clearTriggersOnExit", item);
      state.enterMessage = StringOr(s, "enterMessage");
      state.exitMessage = StringOr(s, "exitMessage");
      c_.states.push_back(std::move(state));
    }
  }

  // why must be empty on entry, because the result is simply whether it still is. After a failure
  // out may be half filled and must not be used.
  bool Condition(const json& j, AnimatorCondition& out, std::string& why) {
    // Returns whether the key is present, not whether the parameter was found. A misspelled
    // trigger thus still takes the trigger branch and is reported by name through why, instead of
    // falling through to the message that nothing was named.
    auto param = [&](const char* key, AnimatorParameterType type) {
      const json* v = Member(j, key);
      if (!v) return false;
      std::string name = v->is_string() ? v->get<std::string>() : std::string();
      out.parameter = c_.FindParameter(name);
      if (out.parameter < 0 || c_.parameters[out.parameter].type != type) {
        why = "unknown " + std::string(key) + " parameter '" + name + "'";
        out.parameter = -1;
      }
      return true;
    };
    if (param("trigger", AnimatorParameterType::Trigger)) {
      out.mode = AnimatorConditionMode::Trigger;
    } else if (param("bool", AnimatorParameterType::Bool)) {
      const json* v = Member(j, "value");
      // An omitted value means true: {"bool": "isRun"} gives IsTrue, and adding "value": false
      // gives IsFalse.
      bool value = !v || !v->is_boolean() || v->get<bool>();
      if (v && !v->is_boolean()) why = "bool condition value is not a bool";
      out.mode = value ? AnimatorConditionMode::IsTrue : AnimatorConditionMode::IsFalse;
    } else if (bool isInt = param("int", AnimatorParameterType::Int); isInt || param("float", AnimatorParameterType::Float)) {
      std::string op = StringOr(j, "op");
      if (op == "greater") out.mode = AnimatorConditionMode::Greater;
      else if (op == "less") out.mode = AnimatorConditionMode::Less;
      else if (op == "equals" && isInt) out.mode = AnimatorConditionMode::Equals;
      else if (op == "notEqual" && isInt) out.mode = AnimatorConditionMode::NotEqual;
      else why = "unknown comparison '" + op + "'";
      if (!ReadFloat(Member(j, "value"), out.threshold)) why = "comparison value is not a number";
    } else {
      why = "condition names no trigger, bool, int or float";
    }
    return why.empty();
  }

  void Transitions(const json& data) {
    // Done before the early return, so that a controller without transitions still has one list
    // per state and can be indexed by state.
    c_.stateTransitions.assign(c_.states.size(), {});
    const json* list = List(data, "transitions");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& t = (*list)[i];
      std::string from = StringOr(t, "from"), to = StringOr(t, "to");
      std::string item = "transition " + std::to_string(i) + " (" + from + " -> " + to + ")";
      AnimatorTransition tr;
      // kAnyState and a failed lookup are both -1. The check below therefore compares the text as
      // well; without that, a misspelled source state would become a transition from any state.
      tr.from = from == "any" ? AnimatorTransition::kAnyState : c_.FindState(from);
      tr.to = c_.FindState(to);
      if (from != "any" && tr.from < 0) {
        Error(item, "unknown state '" + from + "'");
        continue;
      }
      if (tr.to < 0) {
        Error(item, "unknown state '" + to + "'");
        continue;
      }
      // A single reason rejects the whole transition. Leaving out just the bad condition would
      // keep a transition that fires more readily than the file asks. If several things are wrong,
      // the last reason found is the one logged.
      std::string why;
      if (const json* conditions = Member(t, "conditions")) {
        if (!conditions->is_array()) why = "conditions is not a list";
        for (size_t k = 0; why.empty() && k < conditions->size(); ++k) {
          AnimatorCondition c;
          if (Condition((*conditions)[k], c, why)) tr.conditions.push_back(c);
        }
      }
      if (const json* e = Member(t, "hasExitTime"); e && e->is_boolean()) tr.hasExitTime = e->get<bool>();
      // Values above 1 are valid because normalized time counts cycles: 2.5 is halfway through the
      // third cycle of a looping clip. The value is checked even when hasExitTime is false.
      if (const json* e = Member(t, "exitTime"); e && (!ReadFloat(e, tr.exitTime) || tr.exitTime < 0))
        why = "exitTime is not a number of 0 or more";
      if (const json* d = Member(t, "duration"); d && (!ReadFloat(d, tr.duration) || tr.duration < 0))
        why = "duration is not a number of 0 or more";
      if (const json* s = Member(t, "canTransitionToSelf"); s && s->is_boolean())
        tr.canTransitionToSelf = s->get<bool>();
      // An exit time alone is enough, and so is one condition. With neither, there would be
      // nothing to wait for.
      if (why.empty() && tr.conditions.empty() && !tr.hasExitTime) why = "has neither a condition nor an exit time";
      if (!why.empty()) {
        Error(item, why);
        continue;
      }
      // Taken before the push below, so it equals the slot the transition is about to get.
      // Appending in file order matters, since the first matching transition wins.
      int index = static_cast<int>(c_.transitions.size());
      if (tr.from == AnimatorTransition::kAnyState)
        c_.anyStateTransitions.push_back(index);
      else
        c_.stateTransitions[tr.from].push_back(index);
      c_.transitions.push_back(std::move(tr));
    }
  }

  void DefaultState(const json& data) {
    if (c_.states.empty()) {
      Error("states", "none declared; the controller plays nothing");
      return;
    }
    // The first state that loaded is the fallback, silently when no default is named and with an
    // error when the name is unknown. Without any states the index stays -1.
    c_.defaultState = 0;
    const json* d = Member(data, "defaultState");
    if (!d) return;
    std::string name = d->is_string() ? d->get<std::string>() : std::string();
    int found = c_.FindState(name);
    if (found < 0)
      Error("defaultState", "unknown state '" + name + "'; '" + c_.states[0].name + "' is used");
    else
      c_.defaultState = found;
  }

  // An unknown mode leaves the controller's field untouched, which keeps its initial Scaled.
  void UpdateMode(const json& data) {
    std::string mode = StringOr(data, "updateMode", "scaled");
    if (mode == "unscaled")
      c_.updateMode = AnimatorUpdateMode::Unscaled;
    else if (mode != "scaled")
      Error("updateMode", "unknown mode '" + mode + "'; scaled is used");
  }

  AnimatorController& c_;
  Log& log_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string name, const json& data,
                                                                       Log& log) {
  if (!data.is_object()) {
    log.EngineError("Animator controller '" + name + "': not a JSON object");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  // Set before the parser runs, because its error messages quote the name.
  controller->name = std::move(name);
  Parser(*controller, log).Run(data);
  return controller;
}

}  // namespace engine
