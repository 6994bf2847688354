#pragma once
// Sits on the real camera's object and, each frame after the LateUpdates, makes the live
// virtual camera drive it: the camera's transform takes the rig's pose (noise included) and
// the camera takes the rig's lens. When the live rig changes, the brain cuts or blends from
// where the camera was. Without any live rig the camera stays as placed.
#include "engine/core/component.hpp"
#include "engine/world/camera_state.hpp"

namespace engine {

class VirtualCamera;

enum class BlendStyle { Cut, Linear, EaseInOut };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2;  // seconds; 0 cuts whatever the style
};

class CameraBrain : public Component {
 public:
  CameraBlend defaultBlend;
  // Blends and noise run on real time rather than game time.
  bool ignoreTimeScale = false;

  // What the camera looks through after this frame's update.
  const CameraState& state() const { return state_; }
  VirtualCamera* activeVirtualCamera() const;
  bool isBlending() const { return blending_; }

  // One update by `deltaTime` seconds; the world's frames call it.
  void Step(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraState OwnState() const;
  void Apply(const CameraState& s);

  Handle<VirtualCamera> active_;
  CameraState state_;
  CameraState blendFrom_;
  float blendElapsed_ = 0;
  float blendTime_ = 0;
  BlendStyle blendStyle_ = BlendStyle::Cut;
  bool blending_ = false;
  bool hadLive_ = false;  // a first live rig is cut to, never blended to
};

}  // namespace engine
