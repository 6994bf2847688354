#pragma once
// The offer to try the gacha for a locked item: "ok" goes to the gacha screen (and tells the
// screen that asked to close itself, event JumpToDrawPanel); "cancel" plays the closing
// animation, whose end event removes the dialog.
#include "framework/ui/effect_widget.hpp"

class JumpPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/JumpPanel";
  static constexpr const char* kOutState = "SuspendPanel_out";

  void Confirm();
  void Cancel();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  bool closing_ = false;
};
