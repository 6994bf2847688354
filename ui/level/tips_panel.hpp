#pragma once
// The tips pop-up that GameHelper::ShowTips opens: one line of text over the screen; its own
// animation decides how long it stays, and the animation's end event removes it and runs
// onCloseCallback.
#include <string>

#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

namespace engine {
class GameObject;
}

class TipsPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/Tips";

  ED_Void onCloseCallback;

  void InitUI(const std::string& tipStr);

  // Opens the pop-up with `tipStr` under the scene's "Canvas"; its object, or null when the
  // scene has no canvas or the template is missing.
  static engine::GameObject* Open(const std::string& tipStr, ED_Void onClosed);
  // Makes this pop-up the one GameHelper::ShowTips opens in the active world.
  static void UseForTips();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
};
