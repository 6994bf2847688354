#pragma once
// The counters behind the counted gains: an integer tween from 0 to a total that hands each
// step's increment to the gain, then finishes it (the save) when the count ends.
//
// A gain is the player's the moment it starts, so nothing the screens do may lose it: the
// tween has no target (the screen that asked can go away, the count goes on), and the gains
// of a scene are held by one hidden object of that scene. When the scene is unloaded, or the
// world ends, before a count is over, that object counts the rest at once and finishes the
// gain, so a reload of the records in the next scene (or the next start) sees the full amount.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tween/tween_ref.hpp"

namespace engine {
class World;
}

class CountedGains : public engine::Component {
 public:
  static constexpr const char* kObjectName = "CountedGains";

  // Counts 0 -> total over `duration` seconds (linear) after `delay` seconds of game time.
  // `step` gets each increment (the new value minus the last one handed on, never 0);
  // `finish` runs once when the count has ended.
  static engine::TweenRef Start(engine::World& world, int total, float delay, float duration,
                                std::function<void(int increment)> step, std::function<void()> finish);

  // The counts still running in this scene.
  int runningCount() const;

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::TweenRef> running_;
};
