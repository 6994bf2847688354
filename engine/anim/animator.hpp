#pragma once
// Plays an animator controller on its object: the current state's clip fires named events
// through the object's messages and drives property tracks on its descendants; triggers, bools
// and the clips' exit times move it from state to state.
//
// One step (the AnimatorSystem steps every enabled animator on an active object once a frame,
// in the Animation phase):
//  1. dt = the world's delta of the controller's update mode (scaled deltaTime, or
//     unscaledDeltaTime) x the animator's speed. dt 0 (speed 0, the hit-stop; or a time scale
//     of 0 in scaled mode) does nothing at all: no time, no transition, no event.
//  2. Transitions are evaluated once, at the start: the any-state ones first, then the current
//     state's, in file order; the first whose conditions all hold (and whose exit time, if it
//     has one, the current state's normalized time has reached) fires, and only that one.
//     The triggers it tests are consumed; triggers it did not fire on stay set.
//     The old state's clear-on-exit triggers and the new state's clear-on-enter triggers are
//     reset. The new state starts at time 0.
//  3. The state advances by dt x its speed. After an exit-time transition whose exit point
//     the previous step crossed, the part of that step beyond the exit point is carried: the
//     new state advances by (carry + dt) x its speed, as if it had been entered at the exit
//     point. An exit-time transition that waited longer (for a trigger or bool) carries nothing.
//  4. Property tracks of the current clip are applied at the new time.
//  5. Events with t0 < time <= t1 fire, synchronously, in time order, as
//     gameObject()->SendMessage(function, argument); on a state's first step the window
//     includes t0 (= 0), so events at time 0 fire then. A looping clip fires its events every
//     cycle, several cycles in a long step; a non-looping one holds at its end and fires each
//     event once. The outgoing state of a transition fires nothing more (the fade, `duration`,
//     is visual only).
// Whatever an event handler does (a trigger, Play, speed) takes effect from the next step; a
// Play or a deactivation inside a handler stops the rest of the step's events.
//
// Play(state) restarts that state at time 0 at once; its events at time 0 fire on the next
// step. When the object goes inactive the animator returns to its controller's default state
// and parameter defaults (speed is kept), so an object shown again plays from the start.
// normalizedTime() is state time / clip length and goes past 1 (loops count their cycles).
//
// The update mode (which clock drives step 1) is the controller's until SetUpdateMode sets one
// for this animator; that choice then stays through controller changes. Each step reads the mode
// as it begins, so a switch takes effect at the animator's next step: this frame's when made
// before the animator has stepped (in an Update, say), else the next frame's (from one of its
// own event handlers, a LateUpdate).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class AnimatedPropertyBindings;

class Animator : public Component {
 public:
  Animator() = default;

  // The controller at a resource path (through the world's AnimatorControllerLibrary), or
  // given directly. Either enters the default state with parameter defaults.
  void SetController(std::string_view path);
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::string& controllerPath() const { return controllerPath_; }
  const AnimatorController* controller() const { return controller_.get(); }
  AnimatorUpdateMode updateMode() const;
  // Runs this animator on scaled or unscaled time from its next step, whatever its controller says.
  void SetUpdateMode(AnimatorUpdateMode mode) {
    modeSet_ = true;
    mode_ = mode;
  }

  void Play(std::string_view state);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed >= 0 ? speed : 0; }  // below 0 counts as 0

  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const;
  bool IsInTransition() const { return fadeLeft_ > 0; }
  float stateTime() const { return static_cast<float>(time_); }  // clip seconds in the state
  float normalizedTime() const;
  bool HasState(std::string_view state) const;
  bool HasParameter(std::string_view name) const;
  // Clip length in seconds, 0 when the clip is missing; the time of the clip's earliest event
  // calling `function`, -1 when either is missing.
  float GetClipLength(std::string_view clip) const;
  float GetEventTime(std::string_view clip, std::string_view function) const;

  // One step by `delta` seconds of the update mode's clock (the AnimatorSystem's call).
  void Step(float delta);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0;
  };

  int Parameter(std::string_view name, AnimatorParameterType type, const char* use) const;
  void ResetToDefaults();
  // Makes `state` current at time 0; `leaving` runs the old state's exit side effects first.
  void EnterState(int state, float fade, bool leaving);
  const AnimatorTransition* FindTransition() const;
  bool Holds(const AnimatorTransition& t) const;
  double ExitPoint(const AnimatorTransition& t) const;
  double Carry(const AnimatorTransition& t) const;
  bool ApplyTracks(const AnimationClip& clip, std::uint64_t generation);
  std::string Describe() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string controllerPath_;
  std::vector<Value> values_;
  float speed_ = 1;
  bool modeSet_ = false;  // SetUpdateMode has chosen mode_ over the controller's
  AnimatorUpdateMode mode_ = AnimatorUpdateMode::Scaled;

  int state_ = -1;
  double time_ = 0;          // state time in clip seconds
  double lastFrom_ = 0;      // the previous step's window: (lastFrom_, time_]
  bool lastFromIncluded_ = false;
  bool stepped_ = false;     // the state has had its first step
  float fadeLeft_ = 0;
  std::uint64_t generation_ = 0;  // bumped whenever a state is entered

  int boundClip_ = -1;                        // the clip trackTargets_ belong to
  std::vector<Handle<GameObject>> trackTargets_;
  AnimatedPropertyBindings* bindings_ = nullptr;
  mutable std::vector<std::string> warned_;   // unknown parameter names, warned once each
};

}  // namespace engine
