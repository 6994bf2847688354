/*
 * Accepts or refuses actions by comparing the caller's clock with the time stored per key.
 */
#include "framework/utils/click_debounce.hpp"

#include "engine/core/world.hpp"

bool ClickDebounce::CanClick(std::string_view key, float t, float now) {
  auto it = lastTimes_.find(key);
  // The lookup takes the view directly; a string is built only for new keys.
  if (it == lastTimes_.end()) {
    lastTimes_.emplace(std::string(key), now);
    return true;
  }
  if (now - it->second > t) {
    it->second = now;
    return true;
  }
  return false;
}

float RealTimeSinceStartup() {
  engine::World* world = engine::World::Active();
  return world ? static_cast<float>(world->time().realtimeSinceStartup) : 0.0f;
}
