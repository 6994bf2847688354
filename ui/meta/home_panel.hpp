#pragma once
// The home screen's panel: the five buttons (the home controller attaches them), its in and
// out animations, and a tap anywhere on it closes the top bar's settings drop-down.
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/ui_event.hpp"

class HomePanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/HomePanel";
  static constexpr const char* kInState = "HomePanel_in";
  static constexpr const char* kOutState = "HomePanel_out";

  engine::Handle<UIEvent> _uiEvent;  // the pointer relay on the panel itself

  void ShowInAnim();
  void ShowOutAnim();
  void OnPointerClick(const engine::PointerEventData& eventData);

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
};
