/*
 * Keeps delayed calls in one vector and runs the due ones from Run. Cancelling or running a call
 * only marks its entry and releases what it held; the entry itself is swept out later, so the
 * indices Run collects stay good while callbacks schedule or cancel. The pending count follows the
 * marks, not the vector's size.
 */
#include "engine/routine/delayed_calls.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/world.hpp"

namespace engine {

void DelayedCalls::Schedule(Component& owner, std::string name, float delaySeconds, std::function<void()> call) {
  const Time& t = world_.time();
  const double delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : 0.0;  // NaN too
  // Scheduled at time 2.0 with delay 0.5, a call is due at 2.5. With delay 0 it is due at once,
  // but the stored frame number holds it back until a later frame.
  calls_.push_back({RoutineOwner::Of(owner), std::move(name), std::move(call),
                    static_cast<double>(t.time) + delay, t.frameCount, nextSeq_++, true});
  ++pending_;
}

void DelayedCalls::Drop(Call& c) {
  // Makes a second drop harmless, so the count goes down once per call.
  if (!c.pending) return;
  c.pending = false;
  c.call = nullptr;  // lets go of what the call captured at once
  c.owner.Release();
  --pending_;
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (Call& c : calls_)
    if (c.pending && c.owner.is(owner) && c.name == name) Drop(c);
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (Call& c : calls_)
    if (c.pending && c.owner.is(owner)) Drop(c);
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
  for (const Call& c : calls_)
    if (c.pending && c.owner.is(owner) && c.name == name && c.owner.live()) return true;
  return false;
}

void DelayedCalls::Clear() {
  for (Call& c : calls_) Drop(c);
  calls_.clear();
}

void DelayedCalls::Run() {
  if (pending_ == 0) {
    calls_.clear();
    return;
  }
  const double now = world_.time().time;
  const int frame = world_.time().frameCount;
  due_.clear();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    Call& c = calls_[i];
    if (!c.pending) continue;
    if (!c.owner.live())
      Drop(c);
    else if (c.frame < frame && now >= c.due)
      due_.push_back({c.due, c.seq, i});
  }
  // The sequence number settles equal due times, since std::sort does not keep their order.
  std::sort(due_.begin(), due_.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });

  // Calls may add to calls_ (moving it) but never remove from it before the sweep below, so
  // indices hold; an earlier call may have cancelled a later one or switched its owner off.
  for (const Due& d : due_) {
    Call& c = calls_[d.index];
    if (!c.pending) continue;
    if (!c.owner.live()) {
      Drop(c);
      continue;
    }
    // Moved out and dropped before it runs: the callback may schedule, which can reallocate the
    // vector and leave c dangling, and it already sees itself as no longer pending. The handlers
    // below look the name up by index for the same reason.
    std::function<void()> call = std::move(c.call);
    Drop(c);
    try {
      if (call) call();
    } catch (const std::exception& e) {
      world_.log().EngineError("Invoke '" + calls_[d.index].name + "' ended by an exception: " + e.what());
    } catch (...) {
      world_.log().EngineError("Invoke '" + calls_[d.index].name + "' ended by an exception");
    }
  }
  std::erase_if(calls_, [](const Call& c) { return !c.pending; });
}

}  // namespace engine
