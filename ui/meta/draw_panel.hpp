#pragma once
// The gacha screen, opened from the gacha offer. For now only the panel's place: the screen and
// its template come with the gacha itself.
#include "framework/ui/effect_widget.hpp"

class DrawPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DrawPanel";

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
