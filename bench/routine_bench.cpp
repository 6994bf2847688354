// The routine scheduler's cost per frame: routines waiting on seconds, routines resuming each
// frame, and delayed calls pending, against an empty frame of the same world.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace {

using namespace engine;

class Holder : public Component {};

Routine WaitLong() { co_await WaitSeconds(1.0e6f); }

Routine EveryFrame(std::uint64_t* resumes) {
  for (;;) {
    co_await NextFrame();
    ++*resumes;
  }
}

struct Bench {
  World world;
  std::vector<Holder*> holders;
  std::uint64_t resumes = 0;

  explicit Bench(int owners) {
    for (int i = 0; i < owners; ++i) holders.push_back(world.CreateGameObject("holder")->AddComponent<Holder>());
  }
  Holder& owner(int i) { return *holders[static_cast<std::size_t>(i) % holders.size()]; }
};

// Args: routines waiting on seconds, routines resuming each frame, delayed calls pending.
void BM_RoutineFrame(benchmark::State& state) {
  const int waiting = static_cast<int>(state.range(0));
  const int resuming = static_cast<int>(state.range(1));
  const int calls = static_cast<int>(state.range(2));
  Bench b(10);
  b.world.Get<RoutineScheduler>();
  for (int i = 0; i < waiting; ++i) b.owner(i).StartRoutine(WaitLong());
  for (int i = 0; i < resuming; ++i) b.owner(i).StartRoutine(EveryFrame(&b.resumes));
  for (int i = 0; i < calls; ++i) b.owner(i).Invoke("Later", 1.0e6f, [] {});
  b.world.RunFrames(2);  // reach steady state

  const std::uint64_t before = b.resumes;
  for (auto _ : state) b.world.Frame(1.0 / 60.0);
  if (b.resumes - before != static_cast<std::uint64_t>(resuming) * state.iterations())
    state.SkipWithError("a routine missed a frame");
  state.counters["routines"] = waiting + resuming;
  state.counters["resumes/s"] = benchmark::Counter(static_cast<double>(b.resumes - before), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoutineFrame)
    ->ArgNames({"waiting", "resuming", "calls"})
    ->Args({0, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 1000, 0})
    ->Args({1000, 1000, 1000})
    ->Args({10000, 1000, 0});

// Starting a short routine and running it to its end: frame allocation and slot reuse.
void BM_RoutineStartToEnd(benchmark::State& state) {
  Bench b(1);
  auto oneFrame = []() -> Routine { co_await NextFrame(); };
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) b.owner(0).StartRoutine(oneFrame());
    b.world.Frame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RoutineStartToEnd);

}  // namespace
