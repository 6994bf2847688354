#pragma once
// The overlay shown while the player waits: Show() makes it from "Prefabs/WaittingDialog"
// (or fades the one that exists back in), Hide() fades it out and then destroys it. The fades
// run on real time, 0.3 s each, so a paused game still sees them; a Show during a fade-out
// stops the fade-out and keeps the dialog.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"

class WaittingDialog : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/WaittingDialog";
  static constexpr float kFadeSeconds = 0.3f;

  static void Show();
  static void Hide();
  // The dialog that exists, or null once it was destroyed.
  static WaittingDialog* instance();

  engine::Handle<engine::CanvasGroup> mCanvasGroup;

  void FadeIn();
  void FadeOut();
  // Forgets the instance and stops the fades (the dialog itself never calls it).
  void Destroy();

 protected:
  void Awake() override;

 private:
  void Fade(float alpha, bool destroyAfter);
};
