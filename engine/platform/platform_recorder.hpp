#pragma once
// What the game asked of the platform (vibrations, analytics events, ad and purchase requests,
// opened addresses...), one entry per call, so tests can see what a phone would have been told.
// Platform bridges record each call here; recording costs nothing noticeable and is always on.
// One per world (`world.Get<PlatformRecorder>()`).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlatformCall {
  std::string name;               // "TapticImpact", "ForwardAnalyticsCustom", ...
  std::vector<std::string> args;  // the call's arguments as text, in order
};

class PlatformRecorder {
 public:
  void Record(std::string name, std::vector<std::string> args = {}) {
    calls_.push_back({std::move(name), std::move(args)});
  }
  const std::vector<PlatformCall>& calls() const { return calls_; }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& c : calls_)
      if (c.name == name) ++n;
    return n;
  }
  // The most recent call of that name, or null.
  const PlatformCall* Last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  void Clear() { calls_.clear(); }

 private:
  std::vector<PlatformCall> calls_;
};

}  // namespace engine
