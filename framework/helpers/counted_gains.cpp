/*
 * Runs a gain as an integer tween whose setter turns absolute values into increments. Start also
 * files the tween with one holder component per world state, created on demand. Destroying that
 * holder completes the tweens still running, so their remaining increments and finish callbacks
 * are not lost.
 */
#include "framework/helpers/counted_gains.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/helpers/game_helper_state.hpp"

namespace {

CountedGains& Holder(engine::World& world) {
  GameHelperState& state = world.Get<GameHelperState>();
  // The stored handle yields null once the holder is destroyed, and the next gain then creates a
  // new one.
  if (CountedGains* holder = state.countedGains.get()) return *holder;
  CountedGains* holder = world.CreateGameObject(CountedGains::kObjectName)->AddComponent<CountedGains>();
  state.countedGains = holder;
  return *holder;
}

}  // namespace

engine::TweenRef CountedGains::Start(engine::World& world, int total, float delay, float duration,
                                     std::function<void(int increment)> step, std::function<void()> finish) {
  // `last` lives in the closure, one per tween. Values 0, 3, 3, 7, 10 hand on 3, 4 and 3, which
  // sum to the total of 10.
  auto setter = [last = 0, step = std::move(step)](int value) mutable {
    const int increment = value - last;
    if (increment == 0) return;
    last = value;
    if (step) step(increment);
  };
  engine::TweenRef ref = world.Get<engine::TweenManager>()
                             .To([] { return 0; }, std::move(setter), total, duration)
                             .SetEase(engine::Ease::Linear)
                             .SetDelay(delay)
                             .OnComplete(std::move(finish));
  CountedGains& holder = Holder(world);
  // Pruned at each start, so finished counts do not pile up in a long scene.
  std::erase_if(holder.running_, [](const engine::TweenRef& r) { return !r.IsActive(); });
  holder.running_.push_back(ref);
  return ref;
}

int CountedGains::runningCount() const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                        [](const engine::TweenRef& r) { return r.IsActive(); }));
}

void CountedGains::OnDestroy() {
  // Moved to a local first: Complete can run gain callbacks, and one that touches running_ must
  // not disturb this loop.
  std::vector<engine::TweenRef> running = std::move(running_);
  running_.clear();
  for (engine::TweenRef& ref : running) ref.Complete();
}
