// One tween step with 1,000 running tweens, beside its floor: the same 1,000 eased values
// pushed through their setters with no tween bookkeeping at all.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr float kStep = 1.0f / 60.0f;

// Called after the timed loop. Both heap readings become double before the subtraction, so a heap
// that shrank gives a negative number instead of wrapping round. The items processed are
// iterations times kTweens, which makes the reported rate one per tween, not per step.
void ReportHeap(benchmark::State& state, size_t before) {
  state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_TweenStep_1000Floats(benchmark::State& state) {
  World world;
  auto& tweens = world.Get<TweenManager>();
  // Sized once up front: the getters and setters hold a reference to this vector and index into
  // it.
  std::vector<float> values(kTweens);
  // Each tween gets its own end value, 1 + i. Where i % 3 is 0 (0, 3, 6 and so on) the ease is
  // InOutSine, otherwise OutQuad. The endless loops keep all of them running however many
  // iterations are timed.
  for (int i = 0; i < kTweens; ++i)
    tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f + i, 2.0f)
        .SetEase(i % 3 ? Ease::OutQuad : Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  // One step is taken before the heap is read, so what the first step allocates is not counted as
  // growth.
  tweens.Step(kStep, kStep);
  const size_t heap = mallinfo2().uordblks;
  for (auto _ : state) {
    tweens.Step(kStep, kStep);
    benchmark::DoNotOptimize(values.data());
  }
  ReportHeap(state, heap);
}
BENCHMARK(BM_TweenStep_1000Floats);

void BM_TweenStep_1000TransformMoves(benchmark::State& state) {
  World world;
  auto& tweens = world.Get<TweenManager>();
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = world.CreateGameObject("o")->transform();
    TweenMove(t, {1.0f * i, 2, 3}, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
  tweens.Step(kStep, kStep);
  const size_t heap = mallinfo2().uordblks;
  for (auto _ : state) tweens.Step(kStep, kStep);
  ReportHeap(state, heap);
}
BENCHMARK(BM_TweenStep_1000TransformMoves);

// The floor: 1,000 eased floats through std::function setters, nothing else.
void BM_Floor_1000EasedSetterCalls(benchmark::State& state) {
  std::vector<float> values(kTweens);
  std::vector<std::function<void(float)>> setters;
  for (int i = 0; i < kTweens; ++i) setters.push_back([&values, i](float v) { values[i] = v; });
  float t = 0;
  for (auto _ : state) {
    // Moves t by 1/6000 an iteration, so a sweep from 0 to 1 takes about 6,000 iterations before
    // it starts again.
    t += kStep * 0.01f;
    if (t > 1) t = 0;
    for (int i = 0; i < kTweens; ++i) setters[i](i * EvaluateEase(i % 3 ? Ease::OutQuad : Ease::InOutSine, t));
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Floor_1000EasedSetterCalls);

}  // namespace
