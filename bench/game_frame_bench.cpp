// Frames of the real screens on the built content: a headless frame of the biggest floor
// mid-fight with everything live (target 0.2 ms), and offscreen frames at 720 x 1280 of that
// floor with its top bar and fight display and of the home screen (target 5 ms each), beside
// their floor: the offscreen renderer clearing the same surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_floor.hpp"
#include "bench/game_scenes.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr double kHeadlessTargetUs = 200;
constexpr double kOffscreenTargetUs = 5000;

void BM_HeadlessFightFrame(benchmark::State& state) {
  bench::FightScene scene;
  if (!scene.ready()) {
    state.SkipWithError("the fight did not start (build the content first)");
    return;
  }
  for (auto _ : state) scene.Frame();
  bench::ReportTarget(state, kHeadlessTargetUs);
  state.counters["objects"] = static_cast<double>(bench::CountObjects(scene.driver.world()));
  state.counters["fighting"] = FightManager::Instance()->isInFighting ? 1 : 0;
}
BENCHMARK(BM_HeadlessFightFrame)->Unit(benchmark::kMicrosecond);

// The floor of an offscreen frame: one clear of the screen-sized surface and the read-back
// of nothing else, an empty world drawn.
double OffscreenFloorSeconds() {
  engine::testing::Driver empty;
  engine::OffscreenRenderer renderer(empty.world().log());
  return bench::MeanSeconds([&] { benchmark::DoNotOptimize(renderer.Render(empty.world())); });
}

// With GRIDBLADE_PICTURES_DIR set, the last frame measured is also written there as <name>.png,
// to see what the figure is for.
template <class Scene>
void OffscreenFrames(benchmark::State& state, Scene& scene, const char* name) {
  engine::OffscreenRenderer renderer(scene.driver.world().log());
  renderer.Render(scene.driver.world());  // fonts opened, as in any later frame
  const bench::LoopClock clock;
  for (auto _ : state) {
    if constexpr (requires { scene.Frame(); })
      scene.Frame();
    else
      scene.driver.world().Frame();
    benchmark::DoNotOptimize(renderer.Render(scene.driver.world()));
  }
  const double frame = clock.PerIteration(state);
  if (const char* dir = std::getenv("GRIDBLADE_PICTURES_DIR"); dir && *dir)
    renderer.RenderToPng(scene.driver.world(), std::filesystem::path(dir) / (std::string(name) + ".png"));
  bench::ReportAgainstFloor(state, frame, OffscreenFloorSeconds());
  bench::ReportTarget(state, kOffscreenTargetUs);
  state.counters["world_items"] = static_cast<double>(renderer.frameRenderer()->worldList().items.size());
  state.counters["ui_items"] = static_cast<double>(renderer.frameRenderer()->uiList().size());
}

void BM_OffscreenFightFrame(benchmark::State& state) {
  bench::FightScene scene;
  if (!scene.ready()) {
    state.SkipWithError("the fight did not start (build the content first)");
    return;
  }
  OffscreenFrames(state, scene, "offscreen_fight_frame");
}
BENCHMARK(BM_OffscreenFightFrame)->Unit(benchmark::kMillisecond);

void BM_OffscreenHomeFrame(benchmark::State& state) {
  bench::HomeScene scene;
  if (!scene.ready()) {
    state.SkipWithError("no home screen (build the content first)");
    return;
  }
  OffscreenFrames(state, scene, "offscreen_home_frame");
}
BENCHMARK(BM_OffscreenHomeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
