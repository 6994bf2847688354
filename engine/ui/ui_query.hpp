#pragma once
// What a player sees and can touch, for tests and tools. A test clicks a widget through
// the real input path:
//   GameObject* button = world.Find("Canvas/ShopPanel/BuyButton");
//   if (auto p = UiQuery::ScreenCenterOf(button)) { input.PushPointerDown(*p); input.PushPointerUp(*p); }
//   world.Frame();
// so a hidden or covered button does not get the click (IsClickable tells beforehand).
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class World;
class GameObject;

namespace UiQuery {

// Active, under an active root canvas, canvas-group alpha above 0, and it or something
// below it draws on the screen (see ui_draw_list.hpp for when a graphic draws). Being
// covered by other widgets does not count.
bool IsVisible(GameObject* object);
float EffectiveAlphaOf(GameObject* object);  // 0 when not shown at all

// Where the object's rectangle is on the screen (pixels, origin lower-left), when shown.
std::optional<Rect> ScreenRectOf(GameObject* object);
std::optional<Vec2> ScreenCenterOf(GameObject* object);

// The object's own Text, else the first Text below it in an active object.
std::optional<std::string> TextOf(GameObject* object);
// The object's own Image's fill amount, else that of the first filled Image below it.
std::optional<float> FillAmountOf(GameObject* object);

// The topmost raycast target at a screen point (what a press there would hit), or nothing.
GameObject* RaycastAt(World& world, Vec2 screen);
// A press at the object's centre would land on it or on something below it.
bool IsClickable(GameObject* object);

}  // namespace UiQuery

}  // namespace engine
