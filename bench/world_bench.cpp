// One headless frame of a populated world.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += world().time().deltaTime; }
};

void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* row = world.CreateGameObject("row");
    for (int j = 0; j < 99; ++j) world.CreateGameObject("cell", row->transform())->AddComponent<Spinner>();
  }
  world.Frame();
  for (auto _ : state) world.Frame();
  state.counters["objects"] = 10000;
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

// The floor a frame is measured against: touching each behaviour once through a virtual call.
void BM_FloorVirtualCallPer10000(benchmark::State& state) {
  std::vector<std::unique_ptr<Spinner>> list;
  for (int i = 0; i < 9900; ++i) list.push_back(std::make_unique<Spinner>());
  for (auto _ : state)
    for (auto& s : list) benchmark::DoNotOptimize(s->angle += 0.016f);
}
BENCHMARK(BM_FloorVirtualCallPer10000)->Unit(benchmark::kMicrosecond);

}  // namespace
