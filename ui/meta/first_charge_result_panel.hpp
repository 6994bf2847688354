#pragma once
// What the first-charge offer gives, granted once when the panel is made: every row of the
// first-charge table in order (three pieces of equipment shown in "DrawItem1".."DrawItem3", a
// permanent rise of the energy cap, skills shown in "DrawItem4" for the first skill row and
// "DrawItem5" for the later ones, and the level-up price and experience factors for 72 hours),
// then the offer marked as claimed. A panel made when the offer is claimed already shows the
// rows and grants nothing, so two shops cannot grant it twice. A tap on "mask" plays
// "FirstCharge_out" and removes the panel 0.3 real seconds later.
#include "engine/core/world.hpp"
#include "framework/ui/effect_widget.hpp"

class DrawItem;

class FirstChargeResultPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/FirstChargeResultPanel";
  static constexpr const char* kOutState = "FirstCharge_out";
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr int kBonusSeconds = 259200;  // 72 hours

  // Made under the scene's "Canvas"; null without one.
  static FirstChargeResultPanel* Open(engine::World& world);

  void OnCloseBtnClick();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  DrawItem* Cell(const char* name);
  bool closing_ = false;
};
