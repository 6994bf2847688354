#pragma once
// What the skill and equipment screens share: the pop-in of a list cell, the value marker of
// a level-up, and the bus keys a screen files on opening and takes back on closing.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/object.hpp"
#include "framework/core/event_mgr.hpp"
#include "framework/ui/custom_button.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace meta_cells {

// The component of the object at `path` below `root`, or null.
template <class T>
T* ComponentAt(engine::Transform* root, std::string_view path) {
  engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// A press-feedback button on the object at `path` below `root` that calls `handler` on `panel`
// while the panel lives; null (nothing attached) when the template lacks the object.
template <class P>
CustomButton* AttachButton(P* panel, engine::Transform* root, std::string_view path, void (P::*handler)()) {
  engine::Transform* found = root ? root->Find(path) : nullptr;
  if (!found) return nullptr;
  CustomButton* button = found->gameObject()->AddComponent<CustomButton>();
  button->onClick += [self = engine::Handle<P>(panel), handler] {
    if (self) (self.get()->*handler)();
  };
  return button;
}

// The bus trigger's argument `i` when it has that type, else null.
template <class T>
const T* EventArg(const EventParams& params, std::size_t i) {
  return i < params.size() ? std::any_cast<T>(&params[i]) : nullptr;
}

constexpr float kCellInterval = 0.1f;  // between two cells of a list that pops in
constexpr float kMarkerSeconds = 0.8f;

// Scale 0, then 1.2 in 0.2 s, then 1 in 0.1 s.
void PopIn(engine::Transform* cell);

// Destroys every child of `container` (at the frame's end; they read as gone at once).
void DestroyChildren(engine::Transform* container);

// A level-up's marker: "UI/Prefabs/AddText" under `holder`, its text counting the gain down
// while `valueText` counts from `from` up to `to`; the marker goes 0.8 s later.
void ShowGain(engine::Transform* holder, engine::Text* valueText, int from, int to);

// The text of a level-up button: "升级 (" + price + ")".
std::string LevelUpLabel(int price);

// The handlers a screen files on the event bus, each under its key. Unregister takes back
// only the keys still holding this screen's own handlers, so closing one screen never drops
// a key that another screen has filed since.
class BusKeys {
 public:
  void Add(const char* key, EventMgr handler) { keys_.emplace_back(key, std::move(handler)); }
  void Register();
  void Unregister();

 private:
  std::vector<std::pair<std::string, EventMgr>> keys_;
};

}  // namespace meta_cells
