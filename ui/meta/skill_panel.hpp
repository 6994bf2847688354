#pragma once
// The skill screen, opened from home and from a level's save point. For now only the panel's
// place: the screen and its template come with the skill screen itself.
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"
#include "ui/meta/ui_from_type.hpp"

class SkillPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SkillPanel";

  UIFromType fromType = UIFromType::Home;
  ED_Void onCloseCallback;

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
