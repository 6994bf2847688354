/*
 * Looks the tween up through the manager on each call, once the lifeline shows that the manager
 * still exists. An outdated generation gives null, which reads as inactive.
 */
#include "engine/tween/tween_ref.hpp"

#include "engine/tween/tween_manager.hpp"

namespace engine {

Tween* TweenHandle::tween() const {
  // line_ is null in a default-made ref.
  if (!line_ || !line_->alive) return nullptr;
  return manager_->Resolve(slot_, generation_);
}

TweenManager* TweenHandle::manager() const { return line_ && line_->alive ? manager_ : nullptr; }

bool TweenHandle::IsActive() const {
  const Tween* t = tween();
  return t && !t->gone() && !t->finished();
}

bool TweenHandle::IsPlaying() const { return IsActive() && !tween()->paused(); }

void TweenHandle::Kill(bool complete) {
  Tween* t = tween();
  if (!t || t->gone() || t->finished()) return;
  if (complete) t->Complete();
  t->Kill();
}

}  // namespace engine
