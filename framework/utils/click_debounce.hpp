#pragma once
// Debounce by key on real time: an action under a key is accepted when the key has no record
// yet or when strictly more than `t` seconds have passed since the last accepted one. A
// refused call leaves the record alone, so hammering a button does not extend the wait.
// Records are never pruned (the keys are a handful of fixed texts).
#include <map>
#include <string>
#include <string_view>

class ClickDebounce {
 public:
  // `now` is the real time since start-up in seconds.
  bool CanClick(std::string_view key, float t, float now);
  void Clear() { lastTimes_.clear(); }

 private:
  std::map<std::string, float, std::less<>> lastTimes_;
};

// Real seconds since start-up of the active world, single precision (0 without a world).
float RealTimeSinceStartup();
