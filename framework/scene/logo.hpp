#pragma once
// The title animation's sound relay: its animation event OnPlayTitleSound(index) plays the
// sound key "logo0" followed by the index in decimal ("logo01" for 1, "logo010" for 10).
#include "engine/core/component.hpp"

class Logo : public engine::Component {
 public:
  static constexpr const char* kEvent = "OnPlayTitleSound";

  Logo();
  void OnPlayTitleSound(int index);
};
