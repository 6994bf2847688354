/*
 * Runs one animator: parameters are set from outside, and each Step takes at most one transition,
 * advances the state's time, applies the clip's tracks and then fires its events. Messages and
 * setters can call back into the animator, swap its controller or destroy it. For that reason
 * generation_ rises with every state entry and reset, and code that has called out compares it,
 * together with a handle to itself, before going on. Parameter values, the current state and the
 * bound track targets are indices into the current controller or its clips, so they are reset
 * whenever the controller changes.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>

#include "engine/anim/animated_property_bindings.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/anim/animator_recorder.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// currentStateName() returns a reference, so the empty name has to outlive the call.
const std::string kNoState;
}

// ---------------------------------------------------------------- controller

void Animator::SetController(std::string_view path) {
  controllerPath_ = std::string(path);
  // If the load yields no controller, the path is still kept for Describe() and the animator stays
  // without a state.
  controller_ = path.empty() ? nullptr : world().Get<AnimatorControllerLibrary>().Load(path);
  ResetToDefaults();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controllerPath_ = controller ? controller->name : std::string();
  controller_ = std::move(controller);
  ResetToDefaults();
}

AnimatorUpdateMode Animator::updateMode() const {
  if (modeSet_) return mode_;
  return controller_ ? controller_->updateMode : AnimatorUpdateMode::Scaled;
}

void Animator::ResetToDefaults() {
  // values_ is rebuilt with one entry per controller parameter in the same order, so an index from
  // FindParameter fits both lists.
  values_.clear();
  boundClip_ = -1;
  trackTargets_.clear();
  state_ = -1;
  fadeLeft_ = 0;
  // Raised even when there is no controller to start, so that a Step or EnterState further up the
  // call stack notices the reset and stops.
  ++generation_;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters)
    values_.push_back(Value{p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultInt, p.defaultFloat});
  // The default state is entered with `leaving` false: it sends no messages and clears no
  // triggers.
  if (controller_->defaultState >= 0) EnterState(controller_->defaultState, 0, false);
}

void Animator::Awake() { world().Get<AnimatorSystem>().Add(this); }

void Animator::OnDisable() {
  // Going inactive (not merely disabled): start over when shown again.
  if (alive() && !gameObject()->activeInHierarchy() && controller_) ResetToDefaults();
}

std::string Animator::Describe() const {
  return "Animator on '" + name() + "' (" + (controllerPath_.empty() ? "no controller" : controllerPath_) + ")";
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view n, AnimatorParameterType type, const char* use) const {
  // The name and the type must both match. The result indexes values_ as well as the controller's
  // parameters, and -1 makes setters do nothing and getters return false or 0.
  int p = controller_ ? controller_->FindParameter(n) : -1;
  if (p >= 0 && controller_->parameters[p].type == type) return p;
  // One warning per operation and name, so a call repeated every frame does not flood the log.
  // Changing the controller does not clear this list.
  std::string key = std::string(use) + ":" + std::string(n);
  if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
    warned_.push_back(key);
    // Indexed by the numeric value of the type, so the names must stay in the order of the enum.
    static constexpr const char* kTypeNames[] = {"trigger", "bool", "int", "float"};
    world().log().EngineWarning(Describe() + ": " + use + ": no " + kTypeNames[static_cast<int>(type)] + " '" +
                                std::string(n) + "'");
  }
  return -1;
}

void Animator::SetTrigger(std::string_view n) {
  // Recorded before the lookup, so a trigger the controller does not have is recorded too.
  if (auto* recorder = world().TryGet<AnimatorRecorder>())
    recorder->RecordTrigger(name(), std::string(n), world().time().time);
  // The trigger stays set until a transition that tests it is taken, a state's clear list names
  // it, or it is reset.
  if (int p = Parameter(n, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) values_[p].b = true;
}

void Animator::ResetTrigger(std::string_view n) {
  if (int p = Parameter(n, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) values_[p].b = false;
}

bool Animator::IsTriggerSet(std::string_view n) const {
  int p = Parameter(n, AnimatorParameterType::Trigger, "IsTriggerSet");
  return p >= 0 && values_[p].b;
}

void Animator::SetBool(std::string_view n, bool value) {
  if (int p = Parameter(n, AnimatorParameterType::Bool, "SetBool"); p >= 0) values_[p].b = value;
}

bool Animator::GetBool(std::string_view n) const {
  int p = Parameter(n, AnimatorParameterType::Bool, "GetBool");
  return p >= 0 && values_[p].b;
}

void Animator::SetInteger(std::string_view n, int value) {
  if (int p = Parameter(n, AnimatorParameterType::Int, "SetInteger"); p >= 0) values_[p].i = value;
}

int Animator::GetInteger(std::string_view n) const {
  int p = Parameter(n, AnimatorParameterType::Int, "GetInteger");
  return p >= 0 ? values_[p].i : 0;
}

void Animator::SetFloat(std::string_view n, float value) {
  if (int p = Parameter(n, AnimatorParameterType::Float, "SetFloat"); p >= 0) values_[p].f = value;
}

float Animator::GetFloat(std::string_view n) const {
  int p = Parameter(n, AnimatorParameterType::Float, "GetFloat");
  return p >= 0 ? values_[p].f : 0.0f;
}

// ---------------------------------------------------------------- states

const std::string& Animator::currentStateName() const {
  return controller_ && state_ >= 0 ? controller_->states[state_].name : kNoState;
}

bool Animator::IsInState(std::string_view state) const { return state_ >= 0 && currentStateName() == state; }

float Animator::normalizedTime() const {
  const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
  // A state without a clip, or with one of no length, counts as finished.
  if (!clip || clip->length <= 0) return state_ >= 0 ? 1.0f : 0.0f;
  // Not wrapped or clamped: 5 seconds into a looping clip of length 2 gives 2.5.
  return static_cast<float>(time_ / clip->length);
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state) >= 0; }

bool Animator::HasParameter(std::string_view n) const { return controller_ && controller_->FindParameter(n) >= 0; }

float Animator::GetClipLength(std::string_view clip) const { return controller_ ? controller_->ClipLength(clip) : 0.0f; }

float Animator::GetEventTime(std::string_view clip, std::string_view function) const {
  return controller_ ? controller_->EventTime(clip, function) : -1.0f;
}

void Animator::Play(std::string_view state) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    world().log().EngineWarning(Describe() + ": Play: no state '" + std::string(state) + "'");
    return;
  }
  EnterState(s, 0, true);
}

// Switches the state first and sends messages afterwards, so handlers already see the new state.
// The order is the old state's trigger clearing, its exit message, the new state's trigger
// clearing, then its enter message. The local controller pointer keeps `left` and `entered` valid
// if a handler swaps the controller.
void Animator::EnterState(int next, float fade, bool leaving) {
  std::shared_ptr<const AnimatorController> controller = controller_;  // a handler may swap it
  const int previous = state_;
  state_ = next;
  time_ = 0;
  lastFrom_ = 0;
  lastFromIncluded_ = false;
  stepped_ = false;
  fadeLeft_ = fade;
  // Remembered so that a change made by the exit handler can be told from this entry.
  const std::uint64_t generation = ++generation_;
  const AnimatorState& entered = controller->states[next];
  if (auto* recorder = world().TryGet<AnimatorRecorder>())
    recorder->RecordState(name(), entered.name, world().time().time);
  if (!leaving) return;

  Handle<Animator> self(this);
  if (previous >= 0) {
    const AnimatorState& left = controller->states[previous];
    for (int p : left.clearTriggersOnExit) values_[p].b = false;
    if (!left.exitMessage.empty()) {
      gameObject()->SendMessageUpwards(left.exitMessage);
      // The handler destroyed the animator, reset it or entered another state; clearing triggers
      // or sending the enter message now would act on the wrong state. The handle is tested first
      // because generation_ is gone with the object.
      if (!self || generation_ != generation) return;
    }
  }
  // Runs after the exit message, so a trigger set by the exit handler is lost if the new state
  // clears it.
  for (int p : entered.clearTriggersOnEnter) values_[p].b = false;
  // Last on purpose: nothing here touches the animator after the handler, which may have destroyed
  // it.
  if (!entered.enterMessage.empty()) gameObject()->SendMessageUpwards(entered.enterMessage);
}

// ---------------------------------------------------------------- stepping

double Animator::ExitPoint(const AnimatorTransition& t) const {
  // exitTime is a multiple of the clip length: 0.75 of a 2 second clip is 1.5 seconds. Without a
  // clip the exit point is 0 and has been reached at once.
  const AnimationClip* clip = controller_->ClipOf(state_);
  return static_cast<double>(t.exitTime) * (clip ? clip->length : 0.0f);
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // time_ is not wrapped for looping clips, so an exit time once passed stays passed while the
  // state lasts.
  if (t.hasExitTime && time_ < ExitPoint(t)) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const bool isInt = controller_->parameters[c.parameter].type == AnimatorParameterType::Int;
    // Ints are compared as floats, which are exact only up to 16,777,216 in size.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool met = false;
    switch (c.mode) {
      case AnimatorConditionMode::Trigger:
      case AnimatorConditionMode::IsTrue: met = v.b; break;
      case AnimatorConditionMode::IsFalse: met = !v.b; break;
      case AnimatorConditionMode::Greater: met = number > c.threshold; break;
      case AnimatorConditionMode::Less: met = number < c.threshold; break;
      case AnimatorConditionMode::Equals: met = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: met = number != c.threshold; break;
    }
    if (!met) return false;
  }
  return true;
}

const AnimatorTransition* Animator::FindTransition() const {
  const AnimatorController& c = *controller_;
  // Transitions from any state go before the state's own, and within each list the first that
  // holds wins, so list order is priority.
  for (int i : c.anyStateTransitions) {
    const AnimatorTransition& t = c.transitions[i];
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (Holds(t)) return &t;
  }
  for (int i : c.stateTransitions[state_])
    if (Holds(c.transitions[i])) return &c.transitions[i];
  return nullptr;
}

double Animator::Carry(const AnimatorTransition& t) const {
  // Finds how far the last step ran past the exit point, so the next state can start with that
  // time and chained clips do not drift by part of a frame. If the exit point was passed in an
  // earlier step and the transition waited for a condition, nothing is carried.
  if (!t.hasExitTime || !stepped_) return 0;
  const double exit = ExitPoint(t);
  const bool crossed = (lastFromIncluded_ ? exit >= lastFrom_ : exit > lastFrom_) && exit <= time_;
  const float speed = controller_->states[state_].speed;
  if (!crossed || !(speed > 0)) return 0;
  // Dividing by the state's speed turns clip seconds back into animator seconds. A step from 0.9
  // to 1.2 at speed 2 with its exit at 1.0 overshoots by 0.2 and carries 0.1.
  return (time_ - exit) / speed;
}

void Animator::Step(float delta) {
  if (!controller_ || state_ < 0) return;
  const double dt = static_cast<double>(delta) * speed_;
  if (!(dt > 0)) return;  // frozen: nothing moves, nothing fires, transitions wait
  std::shared_ptr<const AnimatorController> controller = controller_;  // a handler may swap it
  Handle<Animator> self(this);

  double carry = 0;
  if (const AnimatorTransition* t = FindTransition()) {
    // Must come before EnterState, which resets the time and the step window that Carry reads.
    carry = Carry(*t);
    // Triggers are used up before any message goes out, so one set again by a handler is kept for
    // a later step.
    for (const AnimatorCondition& c : t->conditions)
      if (c.mode == AnimatorConditionMode::Trigger) values_[c.parameter].b = false;
    const std::uint64_t before = generation_;
    EnterState(t->to, t->duration, true);
    // EnterState raises the generation by exactly one; any other value means a handler changed the
    // state again, and this step must not advance that one.
    if (!self || generation_ != before + 1 || controller_ != controller) return;
  }
  if (fadeLeft_ > 0) fadeLeft_ = static_cast<float>(std::max(0.0, fadeLeft_ - dt));

  const AnimatorState& state = controller->states[state_];
  const double from = time_;
  // The first step's window includes its start, so events at time 0 fire; later windows leave it
  // out, so an event on the boundary does not fire twice.
  const bool first = !stepped_;
  time_ += (carry + dt) * state.speed;
  lastFrom_ = from;
  lastFromIncluded_ = first;
  stepped_ = true;

  const AnimationClip* clip = controller->ClipOf(state_);
  // The time above has advanced even without a clip.
  if (!clip) return;
  const std::uint64_t generation = generation_;
  // Tracks go before events, so event handlers see the object as it is posed at the end of this
  // step.
  if (!clip->tracks.empty() && !ApplyTracks(*clip, generation)) return;
  clip->ForEachEventIn(from, time_, first, [&](const AnimationEvent& e) {
    gameObject()->SendMessage(e.function, e.argument);
    // Stops at the first event whose handler destroyed, disabled or switched the animator. The
    // events left in the window are not made up later, since time_ is already past them.
    return self && generation_ == generation && isActiveAndEnabled();
  });
}

bool Animator::ApplyTracks(const AnimationClip& clip, std::uint64_t generation) {
  if (!bindings_) bindings_ = &world().Get<AnimatedPropertyBindings>();
  const int clipIndex = controller_->states[state_].clip;
  // Targets belong to one clip's tracks by position, so another clip needs a fresh list. States
  // sharing a clip keep theirs.
  if (boundClip_ != clipIndex) {
    boundClip_ = clipIndex;
    trackTargets_.assign(clip.tracks.size(), Handle<GameObject>());
  }
  Handle<Animator> self(this);
  const float at = clip.SampleTime(time_);
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const PropertyTrack& track = clip.tracks[i];
    const AnimatedPropertyBindings::Setter* setter = bindings_->Find(track.property);
    if (!setter) {
      // The bindings belong to the world, so animators with the same controller name share one
      // warning.
      if (bindings_->FirstMiss(controller_->name, track.property))
        world().log().EngineWarning("Animator controller '" + controller_->name + "': no binding for property '" +
                                    track.property + "'; its tracks do nothing");
      continue;
    }
    GameObject* target = trackTargets_[i].get();
    // Looked up on first use and then remembered. A path that is not found is tried again in the
    // next step, so an object added later is picked up.
    if (!target) {
      Transform* found = track.path.empty() ? transform() : transform()->Find(track.path);
      if (!found) {
        // The prefix keeps a missing path from sharing a key with a missing property of the same
        // name.
        if (bindings_->FirstMiss(controller_->name, "path " + track.path))
          world().log().EngineWarning("Animator controller '" + controller_->name + "': track path '" + track.path +
                                      "' not found under '" + name() + "'");
        continue;
      }
      target = found->gameObject();
      trackTargets_[i] = target;
    }
    (*setter)(*target, track.Sample(at));
    // A setter can switch off the animator's own object, and the reset in OnDisable empties
    // trackTargets_. Going on would then index an empty list, so this check has to follow each
    // setter call.
    if (!self || generation_ != generation || boundClip_ != clipIndex) return false;
  }
  return true;
}

}  // namespace engine
