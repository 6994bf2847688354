#pragma once
// The key bar of the level scene: one icon per key held, the treasure key "01" first, then the
// door keys in the order they were got; the bar hides when no icon shows.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

class KeysPanel : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _keyBg;  // the child "keybg"

  void RefreshShow();

 protected:
  void Awake() override;
};
