// One frame drawn by the offscreen renderer (SDL's software renderer into an RGB surface):
// an interface of 2,000 widgets (shapes with glyphs, plain panels, labels) over a world of
// 1,000 objects (a 30 x 30 grid of tiles and 100 figures) seen through an angled camera.
// Beside it the floors: filling the whole surface once (every pixel touched), and building
// the two draw lists without drawing.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL.h>

#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/renderer.hpp"

namespace {

using namespace engine;

struct Scene {
  World world;
  int widgets = 0, objects = 0;

  Scene() {
    world.Get<Screen>().SetSize(720, 1280);
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 26, -26});
    cam->transform()->SetEulerAngles({45, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 60;
    const char* figures[] = {"Player", "SlimGreen", "Bat", "Skeleton", "Wolf", "Treasure", "Door", "SavePoint"};
    for (int x = -15; x < 15; ++x)
      for (int z = -15; z < 15; ++z) Place((x + z) % 5 == 0 ? "Road" : (x * z) % 7 == 3 ? "Water" : "Ground", x, z);
    for (int i = 0; i < 100; ++i) Place(figures[i % 8], (i % 10) * 3 - 15, (i / 10) * 3 - 12);

    auto disc = std::make_shared<Sprite>();
    disc->hasPlaceholder = true;
    disc->placeholder = {PlaceholderShape::Circle, {1, 0.8f, 0.2f, 1}, "💎"};
    GameObject* root = world.CreateGameObject<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    // 40 rows x 25 cells, each a widget and (every other one) a label or a shape over a panel.
    for (int row = 0; row < 40; ++row)
      for (int col = 0; col < 25; ++col) {
        GameObject* cell = Box(root, {4.0f + col * 28.5f, 4.0f + row * 31.5f}, {26, 28});
        Image* panel = cell->AddComponent<Image>();
        panel->color = {0.15f, 0.17f, 0.25f, 0.8f};
        GameObject* top = Box(cell, {0, 0}, {26, 28});
        if ((row + col) % 2 == 0) {
          top->AddComponent<Image>()->SetSprite(disc);
        } else {
          Text* t = top->AddComponent<Text>();
          t->text = std::to_string(row * 25 + col);
          t->fontSize = 12;
          t->color = Color::white();
          t->alignment = TextAnchor::MiddleCenter;
        }
        widgets += 2;
      }
    world.Frame();
  }

  void Place(const char* model, int x, int z) {
    GameObject* o = world.CreateGameObject(model);
    o->transform()->SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    o->AddComponent<Renderer>()->model = model;
    ++objects;
  }
  GameObject* Box(GameObject* parent, Vec2 min, Vec2 size) {
    GameObject* o = world.CreateGameObject<RectTransform>("box", parent->transform());
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = min + size * 0.5f;
    return o;
  }
};

Scene& Shared() {
  static Scene* scene = new Scene();
  return *scene;
}

void BM_OffscreenFrame(benchmark::State& state) {
  Scene& s = Shared();
  OffscreenRenderer renderer(s.world.log());
  renderer.Render(s.world);  // fonts opened and glyph runs cached, as in any later frame
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(s.world));
  state.counters["widgets"] = s.widgets;
  state.counters["objects"] = s.objects;
  state.counters["world_items"] = static_cast<double>(renderer.frameRenderer()->worldList().items.size());
  state.counters["ui_items"] = static_cast<double>(renderer.frameRenderer()->uiList().size());
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrameToPixels(benchmark::State& state) {
  Scene& s = Shared();
  OffscreenRenderer renderer(s.world.log());
  renderer.Render(s.world);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.RenderToPixels(s.world).rgb.data());
}
BENCHMARK(BM_OffscreenFrameToPixels)->Unit(benchmark::kMillisecond);

// Floor: one fill of every pixel of the same surface with the same software renderer.
void BM_FloorFillSurface(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 40, 60, 90, 255);
    SDL_RenderClear(r);
    SDL_RenderFlush(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_FloorFillSurface)->Unit(benchmark::kMillisecond);

// Floor: what the frame costs before any pixel, the two draw lists.
void BM_FloorDrawLists(benchmark::State& state) {
  Scene& s = Shared();
  WorldStyleTable styles = WorldStyleTable::BuiltIn();
  WorldDrawList world;
  std::vector<UiDrawItem> ui;
  for (auto _ : state) {
    CollectWorldDrawList(s.world, styles, world);
    CollectUiDrawList(s.world, ui);
    benchmark::DoNotOptimize(ui.data());
  }
}
BENCHMARK(BM_FloorDrawLists)->Unit(benchmark::kMillisecond);

}  // namespace
