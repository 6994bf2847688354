// One headless frame of a populated world: 10,000 objects with a behaviour each, 1,000 running
// tweens and 1,000 routines, measured against the bare cost of touching the same behaviours and
// printed beside its target (half of what a comparable engine takes for the same frame).
#include <benchmark/benchmark.h>

#include "bench/bench_floor.hpp"
#include "engine/core/world.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace {

constexpr double kFrameTargetUs = 165;

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += world().time().deltaTime; }
};

engine::Routine Pulse(engine::Transform* t) {
  for (;;) {
    t->SetLocalScale(t->localScale() * 1.0001f);
    co_await engine::NextFrame();
  }
}

void Populate(engine::World& world, bool withMotion) {
  int made = 0;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* row = world.CreateGameObject("row");
    for (int j = 0; j < 99; ++j, ++made) {
      engine::GameObject* cell = world.CreateGameObject("cell", row->transform());
      auto* spinner = cell->AddComponent<Spinner>();
      if (!withMotion || made >= 1000) continue;
      engine::TweenLocalMove(cell->transform(), {1, 0, 0}, 5.0f).SetLoops(-1, engine::LoopType::Yoyo);
      spinner->StartRoutine(Pulse(cell->transform()));
    }
  }
  world.Frame();
}

void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::World world;
  Populate(world, false);
  for (auto _ : state) world.Frame();
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_FrameOf10000ObjectsWith1000TweensAndRoutines(benchmark::State& state) {
  engine::World world;
  Populate(world, true);
  for (auto _ : state) world.Frame();
  bench::ReportTarget(state, kFrameTargetUs);
  state.counters["tweens"] = static_cast<double>(world.Get<engine::TweenManager>().activeCount());
}
BENCHMARK(BM_FrameOf10000ObjectsWith1000TweensAndRoutines)->Unit(benchmark::kMicrosecond);

// The same world losing ten objects and gaining ten each frame: the sweep of the destroyed
// ones against the 10,000 that stay.
void BM_FrameOf10000ObjectsReplacing10(benchmark::State& state) {
  engine::World world;
  Populate(world, true);
  std::vector<engine::GameObject*> churn;
  for (int i = 0; i < 10; ++i) churn.push_back(world.CreateGameObject("churn"));
  for (auto _ : state) {
    for (engine::GameObject*& o : churn) {
      world.Destroy(o);
      o = world.CreateGameObject("churn");
      o->AddComponent<Spinner>();
    }
    world.Frame();
  }
}
BENCHMARK(BM_FrameOf10000ObjectsReplacing10)->Unit(benchmark::kMicrosecond);

// The floor: reading one flag of each behaviour, nothing else.
void BM_FloorTouchEachBehaviour(benchmark::State& state) {
  std::vector<std::unique_ptr<engine::Component>> list;
  engine::World world;
  for (int i = 0; i < 9900; ++i) list.push_back(std::make_unique<Spinner>());
  for (auto _ : state)
    for (auto& s : list) benchmark::DoNotOptimize(s->enabled());
}
BENCHMARK(BM_FloorTouchEachBehaviour)->Unit(benchmark::kMicrosecond);

}  // namespace
