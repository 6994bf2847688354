/*
 * Builds a sequence through a handle. Each call first asks Building for a sequence that can still
 * change and does nothing without one, and returns the ref itself so calls can be chained. Tweens
 * go through Add, which takes them out of the manager and hands their ownership to the sequence.
 */
#include "engine/tween/sequence_ref.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

// Null without a word when the sequence is gone or finished, and null with a warning once it has
// started, since entries added then could lie behind the position already played.
Sequence* SequenceRef::Building() {
  auto* seq = dynamic_cast<Sequence*>(tween());
  if (!seq || seq->gone() || seq->finished()) return nullptr;
  if (seq->begun() || seq->elapsed() > 0) {
    manager_->world().log().EngineWarning("tween: a sequence cannot change once it has started");
    return nullptr;
  }
  return seq;
}

SequenceRef& SequenceRef::Add(Place place, float at, const TweenHandle& handle) {
  Sequence* seq = Building();
  if (!seq) return *this;
  // Comes before Resolve because the slot and generation are looked up in this ref's manager and
  // mean nothing in another.
  if (handle.manager() != manager_) {
    manager_->world().log().EngineWarning("tween: only a running tween of the same world can join a sequence");
    return *this;
  }
  Tween* t = manager_->Resolve(handle.slot_, handle.generation_);
  // Must come before the take below, which would otherwise pull the sequence out of the manager to
  // be put into itself.
  if (t == seq) {
    manager_->world().log().EngineWarning("tween: a sequence cannot contain itself");
    return *this;
  }
  std::unique_ptr<Tween> owned = manager_->TakeForSequence(t);
  // Nothing was handed over, so the timeline stays as it was.
  if (!owned) return *this;
  switch (place) {
    case Place::End: seq->Append(std::move(owned)); break;
    case Place::WithLast: seq->Join(std::move(owned)); break;
    case Place::At: seq->Insert(at, std::move(owned)); break;
  }
  return *this;
}

SequenceRef& SequenceRef::Append(const TweenHandle& tween) { return Add(Place::End, 0, tween); }
SequenceRef& SequenceRef::Join(const TweenHandle& tween) { return Add(Place::WithLast, 0, tween); }
SequenceRef& SequenceRef::Insert(float atSeconds, const TweenHandle& tween) {
  return Add(Place::At, atSeconds, tween);
}

// When Building refuses, the callback is dropped and will not run.
SequenceRef& SequenceRef::AppendCallback(std::function<void()> call) {
  if (Sequence* seq = Building()) seq->AppendCallback(std::move(call));
  return *this;
}

SequenceRef& SequenceRef::InsertCallback(float atSeconds, std::function<void()> call) {
  if (Sequence* seq = Building()) seq->InsertCallback(atSeconds, std::move(call));
  return *this;
}

SequenceRef& SequenceRef::AppendInterval(float seconds) {
  if (Sequence* seq = Building()) seq->AppendInterval(seconds);
  return *this;
}

// Reads 0 when the handle no longer leads to a sequence.
float SequenceRef::length() const {
  auto* seq = dynamic_cast<const Sequence*>(tween());
  return seq ? static_cast<float>(seq->length()) : 0.0f;
}

}  // namespace engine
