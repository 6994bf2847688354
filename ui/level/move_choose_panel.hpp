#pragma once
// The direction arrows over the hero at a fork: the children "Up", "Down", "Left", "Right",
// one shown per road the hero may take. The arrows only show the choice; a swipe makes it.
// A scene object below "Canvas", made once and switched on and off.
#include <vector>

#include "data/records/face_dir.hpp"
#include "framework/ui/ui_hud.hpp"

class MoveChoosePanel : public UIHUD {
 public:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopHalfSeconds = 0.3f;

  // Shows exactly the arrows of `probDirs`.
  void InitPanel(const std::vector<FaceDir>& probDirs);
  // On, popping in: scale 0, to 1.2, then 1.
  void Show();
  void Hide();
  bool IsShown() const;

 protected:
  void SuperOnAwake() override { UIHUD::SuperOnAwake(); }

 private:
  void KillPop();
};
