#pragma once
// The shop, opened by the top bar's "+" buttons. For now only the panel's place: the screen
// and its template come with the shop itself.
#include "framework/ui/effect_widget.hpp"

class ShopPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/ShopPanel";

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
