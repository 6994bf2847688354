#pragma once
// The key bubble over a locked door or chest: the key's icon and id, and its animator showing
// the status of the last try (0 idle, 1 success, 2 fail).
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/ui_hud.hpp"

class KeyTipsPanel : public UIHUD {
 public:
  static constexpr const char* kPath = "UI/Prefabs/KeyTipsPanel";

  engine::Handle<engine::Image> _keyImage;      // "Bubble/key"
  engine::Handle<engine::Animator> _keyAnimator;  // the first animator below the panel

  void InitPanel(const std::string& keyId, int status);

  const std::string& keyId() const { return keyId_; }
  int status() const { return status_; }

 protected:
  void SuperOnAwake() override;

 private:
  std::string keyId_;
  int status_ = -1;
};
