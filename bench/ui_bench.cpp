// The interface walk over a canvas of 2,000 widgets nested four levels deep: the event
// system's raycast (the topmost hit and a miss that visits everything), the draw list the
// renderer takes each frame, and one full frame with its end-of-frame placement pass.
// The floor beside them: the same depth-first walk doing only the transform products.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace {

using namespace engine;

// 10 panels x 10 rows x 20 cells (each cell an image with a label) = 2,000 widgets + 110 containers.
struct BigCanvas {
  World world;
  GameObject* root = nullptr;
  int widgets = 0;
  int nodes = 1;
  BigCanvas() {
    world.Get<Screen>().SetSize(1080, 2400);
    root = world.CreateGameObject<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto box = [&](const char* name, GameObject* parent, Vec2 min, Vec2 size) {
      GameObject* o = world.CreateGameObject<RectTransform>(name, parent->transform());
      auto* rt = static_cast<RectTransform*>(o->transform());
      rt->anchorMin = rt->anchorMax = {0, 0};
      rt->sizeDelta = size;
      rt->anchoredPosition = min + size * 0.5f;
      ++nodes;
      return o;
    };
    for (int p = 0; p < 10; ++p) {
      GameObject* panel = box("panel", root, {0, 0}, {720, 1600});
      panel->AddComponent<CanvasGroup>();
      for (int r = 0; r < 10; ++r) {
        GameObject* row = box("row", panel, {0, 150.0f * static_cast<float>(r)}, {720, 140});
        for (int c = 0; c < 10; ++c) {
          GameObject* cell = box("cell", row, {70.0f * static_cast<float>(c), 0}, {64, 64});
          cell->AddComponent<Image>();
          box("label", cell, {0, 0}, {64, 20})->AddComponent<Text>()->text = "x1";
          widgets += 2;
        }
      }
    }
    world.Frame();
  }
};

BigCanvas& Shared() {
  static BigCanvas* canvas = new BigCanvas();
  return *canvas;
}

void BM_UiRaycastTopmostHit(benchmark::State& state) {
  BigCanvas& b = Shared();
  EventSystem& es = b.world.Get<EventSystem>();
  Vec2 onACell{35 * 1.5f, 30 * 1.5f};  // a cell of the first row, covered by nothing: the last panel's
  for (auto _ : state) benchmark::DoNotOptimize(es.Raycast(onACell));
  state.counters["widgets"] = b.widgets;
}
BENCHMARK(BM_UiRaycastTopmostHit);

void BM_UiRaycastMiss(benchmark::State& state) {
  BigCanvas& b = Shared();
  EventSystem& es = b.world.Get<EventSystem>();
  Vec2 between{67 * 1.5f, 145 * 1.5f};  // in the gaps between cells: every widget is tested
  for (auto _ : state) benchmark::DoNotOptimize(es.Raycast(between));
  state.counters["widgets"] = b.widgets;
  state.counters["nodes"] = b.nodes;
}
BENCHMARK(BM_UiRaycastMiss);

void BM_UiDrawList(benchmark::State& state) {
  BigCanvas& b = Shared();
  std::vector<UiDrawItem> items;
  for (auto _ : state) {
    CollectUiDrawList(b.world, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiDrawList);

void BM_UiFrame(benchmark::State& state) {
  BigCanvas& b = Shared();
  for (auto _ : state) b.world.Frame();
}
BENCHMARK(BM_UiFrame);

// Only what any walk must do: visit every node and multiply its transform in.
void Product(const Transform& t, const Mat4& parent, float& sink) {
  Mat4 m = parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  sink += m.m[3][0];
  for (const Transform* c : t.children()) Product(*c, m, sink);
}

void BM_UiFloorTransformWalk(benchmark::State& state) {
  BigCanvas& b = Shared();
  for (auto _ : state) {
    float sink = 0;
    Product(*b.root->transform(), Mat4{}, sink);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["nodes"] = b.nodes;
}
BENCHMARK(BM_UiFloorTransformWalk);

}  // namespace
