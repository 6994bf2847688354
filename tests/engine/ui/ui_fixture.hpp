#pragma once
// A world with a screen, one root canvas and helpers to place widgets by their canvas box.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/core/screen.hpp"

namespace engine::testing {

class UiFixture {
 public:
  explicit UiFixture(int width = 720, int height = 1280) {
    world.Get<Screen>().SetSize(width, height);
    canvasObject = world.CreateGameObject<RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // An object whose rect has the given lower-left corner and size in its parent's rect
  // (anchored at the parent's lower-left corner, pivot at its own centre).
  GameObject* Box(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = world.CreateGameObject<RectTransform>(name, (parent ? parent : canvasObject)->transform());
    RectTransform* rt = Rect(o);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = min + size * 0.5f;
    return o;
  }
  // The same with an Image (a raycast target).
  GameObject* ImageBox(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = Box(name, min, size, parent);
    o->AddComponent<Image>();
    return o;
  }

  static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }
  Input& input() { return world.Get<Input>(); }
  EventSystem& events() { return world.Get<EventSystem>(); }
  float scale() const { return canvas->scaleFactor(); }
  // Canvas units to screen pixels.
  Vec2 Px(Vec2 canvasPoint) const { return canvasPoint * canvas->scaleFactor(); }

  void Tap(Vec2 screen) {
    input().PushPointerDown(screen);
    input().PushPointerUp(screen);
    world.Frame();
  }

  World world;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
