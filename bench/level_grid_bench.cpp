// One step of the hero on a 48 x 48 field of roads with an enemy on every third cell: the
// view refresh that hides what fell behind and starts the pop-ins of what came into view
// (range 4: 41 cells scanned, 9 tiles and about 3 enemies change per step). The floor beside
// it is the bare scan: the same 41 cells looked up in both layers.
#include <benchmark/benchmark.h>

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/road.hpp"

namespace {

constexpr int kSide = 48;
constexpr int kRange = 4;

template <class T>
T* Place(engine::World& world, MapItemType kind, const char* templateId, int x, int y) {
  engine::GameObject* object = world.CreateGameObject(templateId);
  T* obj = object->AddComponent<T>();
  obj->itemtype = static_cast<int>(kind);
  obj->itemid = templateId;
  obj->myData->SetPosition({static_cast<float>(x), 0, static_cast<float>(y)});
  obj->init();
  object->SetActive(false);
  return obj;
}

struct Field {
  engine::World world;
  LevelManager* manager = nullptr;
  Player* hero = nullptr;

  Field() {
    // The field's enemies have no tables behind them (the scan is what is measured): the
    // error each logs as it comes into view is expected here and only clutters the output.
    world.log().SetSink([](const engine::LogLine&) {});
    manager = LevelManager::Instance();
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        manager->FileObjectByKind(Place<Road>(world, MapItemType::Road, "1_1_Road", x, y), {x, y});
        if ((x + y) % 3 == 0)
          manager->FileObjectByKind(Place<Enemy>(world, MapItemType::EnemySpawn, "1_1_Enemy", x, y), {x, y});
      }
    }
    hero = Place<Player>(world, MapItemType::Player, "1_1_Player", kSide / 2, kRange);
    manager->player = hero;
  }

  // Walks the hero up and down the middle column.
  void Step(int& y, int& dir) {
    if (y + dir < kRange || y + dir >= kSide - kRange) dir = -dir;
    y += dir;
    hero->myData->SetPosition({static_cast<float>(kSide / 2), 0, static_cast<float>(y)});
  }
};

void BM_ViewRefreshPerStep(benchmark::State& state) {
  Field field;
  field.manager->RefreshPlayerAroundObj(kRange, true);
  int y = kRange;
  int dir = 1;
  int steps = 0;
  for (auto _ : state) {
    field.Step(y, dir);
    field.manager->RefreshPlayerAroundObj(kRange, true);
    if (++steps % 32 == 0) {
      state.PauseTiming();
      field.world.RunFrames(60);  // let the pops run out, as the hero's walk would
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_ViewRefreshPerStep);

void BM_ViewScanFloor(benchmark::State& state) {
  Field field;
  int y = kRange;
  int dir = 1;
  for (auto _ : state) {
    field.Step(y, dir);
    const GridPos p = field.hero->myData->gridPos;
    int found = 0;
    for (int x = p.x - kRange; x <= p.x + kRange; ++x)
      for (int cy = p.y - kRange; cy <= p.y + kRange; ++cy)
        if (field.manager->CheckPosIsInRange(x, cy, kRange))
          found += (field.manager->GetZRObjectFromGroundLayer(x, cy) != nullptr) +
                   (field.manager->GetZRObjectFromGameLayer(x, cy) != nullptr);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ViewScanFloor);

}  // namespace
