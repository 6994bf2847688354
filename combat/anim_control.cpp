/*
 * Passes clip events up from the model to its ancestors and runs the hit-stop on the model's
 * animator. Awake finds the animator and registers the relays, and Start turns the hit-stops into
 * seconds. HitLags and BeHitLags both go through Stop, which sets the speed to 0 and schedules
 * LagsRestore to set it back to 1.
 */
#include "combat/anim_control.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {
constexpr float kEditorFramesPerSecond = 60.0f;
}

void AnimControl::Awake() {
  _animator = GetComponent<engine::Animator>();
  Relay("OnAttackSound", "OnPlayAttackSound");
  Relay("OnHit", "OnCastSkill");
  Relay("OnFSMStateExit", "OnAnimStateExit");
}

void AnimControl::Start() {
  // Divided in place, so this must run once only: 3 frames become 0.05 seconds. Stop reads
  // inSeconds_ to know which unit the fields hold.
  HitStop_AS /= kEditorFramesPerSecond;
  HitStop_AO /= kEditorFramesPerSecond;
  inSeconds_ = true;
}

void AnimControl::OnDisable() {
  if (stopped_) LagsRestore();
}

void AnimControl::Relay(std::string event, std::string message) {
  RegisterMessage(std::move(event),
                  [this, message = std::move(message)](const engine::MessageArg& arg) { SendUpward(message, arg); });
}

void AnimControl::SendUpward(std::string_view message, const engine::MessageArg& arg) {
  if (gameObject()) gameObject()->SendMessageUpwards(message, arg);
}

void AnimControl::SetTrigger(const std::string& triggerName) {
  world().log().Info("SetTrigger:" + triggerName);
  if (_animator) {
    if (!_curTriggerName.empty()) _animator->ResetTrigger(_curTriggerName);
    _animator->SetTrigger(triggerName);
  }
  _curTriggerName = triggerName;
}

void AnimControl::Play(const std::string& animName) {
  if (_animator) _animator->Play(animName);
}

float AnimControl::GetClipTime(std::string_view clipName) const {
  return GameHelper::GetAnimatorClipLength(_animator, clipName);
}

float AnimControl::GetClipEventTime(std::string_view clipName, std::string_view functionName) const {
  return GameHelper::GetAnimatorClipEventTime(_animator, clipName, functionName);
}

void AnimControl::HitLags() { Stop(HitStop_AS); }

void AnimControl::BeHitLags() { Stop(HitStop_AO); }

void AnimControl::Stop(float hitStop) {
  // Off the scene no restore could be scheduled, so no stop either.
  if (!isActiveAndEnabled()) return;
  // A stop before the first frame still lasts its frames, not as many seconds.
  const float seconds = inSeconds_ ? hitStop : hitStop / kEditorFramesPerSecond;
  if (_animator) _animator->SetSpeed(0);
  const float now = world().time().time;
  // With a stop due to end at 2.10, a new one of 0.05 seconds at 2.02 would end at 2.07, so 2.10
  // stands and the delay below is 0.08.
  const float until = stopped_ ? std::max(restoreAt_, now + seconds) : now + seconds;
  stopped_ = true;
  restoreAt_ = until;
  // The earlier restore has to go first, or it would cut a longer stop short.
  CancelInvoke(kRestoreInvoke);
  Invoke(kRestoreInvoke, until - now, [this] { LagsRestore(); });
}

void AnimControl::LagsRestore() {
  stopped_ = false;
  // Needed when the call comes from outside the delayed call: a restore left pending could end a
  // later stop early.
  CancelInvoke(kRestoreInvoke);
  if (_animator) _animator->SetSpeed(1);
}
