#pragma once
// The equipment screen, opened from home and from a level's save point. For now only the
// panel's place: the screen and its template come with the equipment screen itself.
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"
#include "ui/meta/ui_from_type.hpp"

class EquipPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EquipPanel";

  UIFromType fromeType = UIFromType::Home;
  ED_Void onCloseCallback;

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
