#pragma once
// A camera rig: one framing the real camera can take. The camera brain makes the live one
// (the highest priority among those enabled on active objects; on a tie, the one enabled last)
// drive the real camera. A virtual camera sits where its transform is, or, with a follow
// target, at the target's position plus an offset (moving its transform there); with a
// look-at target it turns to face it. Its lens gives the field of view, and an optional noise
// stage shakes it.
#include <cstdint>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/camera_noise.hpp"
#include "engine/world/camera_state.hpp"

namespace engine {

struct LensSettings {
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // for orthographic cameras
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  LensSettings lens;
  Vec3 followOffset;
  // The offset turns with the follow target instead of staying in world axes.
  bool followOffsetInTargetSpace = false;

  Transform* follow() const { return follow_.get(); }
  void SetFollow(Transform* target) { follow_ = target; }
  Transform* lookAt() const { return lookAt_.get(); }
  void SetLookAt(Transform* target) { lookAt_ = target; }

  // The noise stage, or null when the rig has none.
  CameraNoise* noise() { return noise_ ? &*noise_ : nullptr; }
  const CameraNoise* noise() const { return noise_ ? &*noise_ : nullptr; }
  CameraNoise& AddNoise(NoiseProfile profile = NoiseProfile::Shake6D(), std::uint32_t seed = 0);
  void RemoveNoise() { noise_.reset(); }

  // Wins ties with the other rigs of its priority, as if it had just been enabled.
  void Prioritize();
  std::uint64_t activationStamp() const { return activationStamp_; }
  // Whether a camera brain of this world drives its camera through this rig now.
  bool isLive() const;

  // Moves the rig to its follow target and turns it to its look-at target, advances its noise
  // by `deltaTime`, and returns the resulting state (noise included).
  CameraState UpdateState(float deltaTime);
  // The pose without noise and without moving anything.
  CameraState BaseState() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Transform> follow_;
  Handle<Transform> lookAt_;
  std::optional<CameraNoise> noise_;
  std::uint64_t activationStamp_ = 0;
};

// The rotation that looks along `forward` with `up` as near to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());

}  // namespace engine
