#pragma once
// The relay on an actor's model, next to its animator. The model's clips fire named events
// at chosen frames; the relay turns each into a message of another name sent to the model
// and every ancestor of it, so the actor on the root object receives it (a message nobody
// handles is dropped). It also keeps the one pending trigger it set and the hit-stop.
//
//   clip event       message sent upward
//   OnAttackSound    OnPlayAttackSound
//   OnHit            OnCastSkill
//   OnFSMStateExit   OnAnimStateExit     (sent by a state's exit, see fsm_listener.hpp)
//
// {"type": "PlayerAnimControl" | "EnemyAnimControl", "HitStop_AS": 1, "HitStop_AO": 1}
// The two hit-stops are authored in frames and become seconds (frames / 60) at the first frame.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/message.hpp"

namespace engine {
class Animator;
}

class AnimControl : public engine::Component {
 public:
  static constexpr const char* kRestoreInvoke = "LagsRestore";

  float HitStop_AS = 1;  // when this actor lands a blow
  float HitStop_AO = 1;  // when this actor is hit

  engine::Animator* animator() const { return _animator; }
  const std::string& curTriggerName() const { return _curTriggerName; }

  // Resets the trigger set before (if any) and sets this one: at most one trigger set
  // through the relay is pending at a time.
  void SetTrigger(const std::string& triggerName);
  // Plays the animator state of that name at once.
  void Play(const std::string& animName);
  // The clip's length in seconds, 0 when there is none.
  float GetClipTime(std::string_view clipName) const;
  // The time of the clip's first event calling functionName, -1 when either is missing.
  float GetClipEventTime(std::string_view clipName, std::string_view functionName) const;

  // Freezes the model (animator speed 0) for HitStop_AS / HitStop_AO seconds of game time.
  // A stop started while another is pending ends at the later of the two restore times.
  // The restore is the relay's own delayed call, so nothing the caller does afterwards (its
  // routines or delayed calls stopped, its object destroyed) can leave the model frozen.
  void HitLags();
  void BeHitLags();
  bool isStopped() const { return stopped_; }
  // Speed 1 at once and no restore left pending: the end of a stop, and the reset a revived
  // or reset actor calls so that it never comes back frozen.
  void LagsRestore();

 protected:
  void Awake() override;
  void Start() override;
  // A model switched off mid-stop would keep speed 0 (an animator keeps its speed): the stop
  // ends with the relay.
  void OnDisable() override;

  // Registers a handler for clip event `event` that sends `message` upward with the event's
  // argument.
  void Relay(std::string event, std::string message);
  void SendUpward(std::string_view message, const engine::MessageArg& arg = {});

 private:
  void Stop(float hitStop);

  engine::Animator* _animator = nullptr;
  std::string _curTriggerName;
  bool inSeconds_ = false;  // the hit-stops have been turned from frames into seconds
  bool stopped_ = false;  // a hit-stop is running
  float restoreAt_ = 0;   // game time of its restore
};
