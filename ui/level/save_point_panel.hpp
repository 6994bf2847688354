#pragma once
// The save-point menu of a level (the hero's cell and facing are already saved): "Return"
// back to the level, "equipment" and "Skill" to the home screen's equipment and skill screens
// opened from the level, "home" to the home screen. Each plays the closing state and does its
// part 0.5 s later; only the first press counts. The opener's onCloseCallback runs when the
// player goes back to the level, directly or when the equipment or skill screen closes (it is
// taken at that moment, so it outlives the menu); going home runs nothing.
#include "engine/anim/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/panel_element.hpp"

class SavePointPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SavePointPanel";
  static constexpr const char* kOutState = "SavePoint_out";
  static constexpr const char* kHomeScene = "HomeScene";
  static constexpr float kActionDelay = 0.5f;

  ED_Void onCloseCallback;

  void OnReturnClick();
  void OnEquipClick();
  void OnSkillClick();
  void OnHomeClick();

  PANEL_SELF_ELEMENT(SavePointPanel)
  PANEL_ELEMENT_KIND(SavePointPanel, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(SavePointPanel, Animator, engine::Animator)
  PANEL_ELEMENT(mask)
  PANEL_ELEMENT_KIND(mask, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(mask, Image, engine::Image)
  PANEL_ELEMENT(bg)
  PANEL_ELEMENT_KIND(bg, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(bg, Image, engine::Image)
  PANEL_ELEMENT(heise)
  PANEL_ELEMENT_KIND(heise, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(heise, Image, engine::Image)
  PANEL_ELEMENT(mingzo)
  PANEL_ELEMENT_KIND(mingzo, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(mingzo, Text, engine::Text)
  PANEL_ELEMENT(equipment)
  PANEL_ELEMENT_KIND(equipment, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(equipment, Image, engine::Image)
  PANEL_ELEMENT(Image)
  PANEL_ELEMENT_KIND(Image, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Image, Image, engine::Image)
  PANEL_ELEMENT(Text)
  PANEL_ELEMENT_KIND(Text, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Text, Text, engine::Text)
  PANEL_ELEMENT(Skill)
  PANEL_ELEMENT_KIND(Skill, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Skill, Image, engine::Image)
  PANEL_ELEMENT(Return)
  PANEL_ELEMENT_KIND(Return, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Return, Image, engine::Image)
  PANEL_ELEMENT(home)
  PANEL_ELEMENT_KIND(home, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(home, Image, engine::Image)

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override;

 private:
  // The closing state, then `action` after the delay; false for a press after the first.
  bool Press(void (SavePointPanel::*action)());
  void BackToLevel();
  void OpenEquip();
  void OpenSkill();
  void GoHome();

  bool pressed_ = false;
};
