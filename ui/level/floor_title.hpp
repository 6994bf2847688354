#pragma once
// The floor banner shown as the hero enters a level: the floor's text, gone when its animation
// ends, then onDestroyCb.
#include <string>

#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class FloorTitle : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/FloorTitle";

  ED_Void onDestroyCb;

  void InitUI(const std::string& floorStr);

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}
};
