#pragma once
// A clip of an animator controller: a length in seconds, whether it loops, the named events it
// fires and the property tracks it drives on the animator's object and its descendants.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/message.hpp"

namespace engine {

// The value a property track writes: "active" a bool, "position"/"scale" a Vec3,
// "alpha"/"fill" a float, "color" a Color.
using AnimatedValue = std::variant<bool, float, Vec3, Color>;

struct AnimationEvent {
  float time = 0;         // clip seconds, 0..length
  std::string function;   // the message sent to the animator's object
  MessageArg argument;
};

struct PropertyKey {
  float time = 0;
  AnimatedValue value;
};

struct PropertyTrack {
  std::string path;        // descendant slash path from the animator's object; "" is the object
  std::string property;    // "active", "position", "scale", "alpha", "color", "fill"
  bool linear = true;      // false: each key holds until the next (bools always hold)
  std::vector<PropertyKey> keys;  // at least one, sorted by time, all of one value kind

  // The value at clip time t: the first key's before it, the last key's after it.
  AnimatedValue Sample(float t) const;
};

struct AnimationClip {
  // The most cycles of a looping clip whose events one step fires; a longer step keeps the
  // latest cycles. Only a step many times the clip's length reaches it.
  static constexpr long long kMaxEventCycles = 256;

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;  // sorted by time, file order among equal times
  std::vector<PropertyTrack> tracks;

  bool loops() const { return loop && length > 0; }
  // Where in the clip a state that has played `stateTime` seconds of it stands: wrapped for a
  // looping clip, held at the end otherwise.
  float SampleTime(double stateTime) const;
  // The earliest event calling `function`, or null.
  const AnimationEvent* FindEvent(std::string_view function) const;

  // Calls fire(event) for every event that falls in the window (from, to] of state time
  // ([from, to] when includeFrom: a state's first step), in time order; a looping clip
  // repeats its events every cycle, a non-looping one stops at its end. Returns false as soon
  // as fire does (the caller's state changed under it).
  template <class Fire>
  bool ForEachEventIn(double from, double to, bool includeFrom, Fire&& fire) const {
    if (events.empty() || to < from) return true;
    auto inWindow = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!loops()) {
      for (const AnimationEvent& e : events)
        if (inWindow(e.time) && !fire(e)) return false;
      return true;
    }
    // The window is read as phases within the clip and a count of the cycle starts it
    // crosses, so a clip far shorter than the step overflows no cycle number and loses no
    // event to rounding (state time is never below 0).
    const double len = length;
    const double fromPhase = std::fmod(from, len), toPhase = std::fmod(to, len);
    const double crossed = std::max(0.0, std::round((to - from + fromPhase - toPhase) / len));
    const bool capped = !(crossed <= static_cast<double>(kMaxEventCycles));  // NaN too
    const long long last = capped ? kMaxEventCycles : static_cast<long long>(crossed);
    for (long long cycle = 0; cycle <= last; ++cycle) {
      // A capped step keeps whole cycles: the earliest one of its window is not cut at `from`.
      const bool cutAtFrom = cycle == 0 && !capped;
      for (const AnimationEvent& e : events) {
        if (cutAtFrom && !(includeFrom ? e.time >= fromPhase : e.time > fromPhase)) continue;
        if (cycle == last && e.time > toPhase) continue;
        if (!fire(e)) return false;
      }
    }
    return true;
  }
};

}  // namespace engine
