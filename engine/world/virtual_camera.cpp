/*
 * Computes the pose and lens a camera rig asks for and keeps the rig registered with the camera
 * system while it is enabled. UpdateState starts from BaseState, writes the followed position and
 * the look-at rotation back to the transform, and then adds noise to the returned state alone.
 * Activation stamps drawn from the camera system order rigs of equal priority.
 */
#include "engine/world/virtual_camera.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/camera_system.hpp"

namespace engine {

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f == Vec3{}) return Quat::identity();
  // The cross product vanishes when up and f are parallel, so other axes stand in. For f = (0, 1,
  // 0) with the default up, the next line gives r = (-1, 0, 0).
  Vec3 r = Cross(up, f).normalized();
  if (r == Vec3{}) r = Cross(Vec3{0, 0, 1}, f).normalized();  // looking straight up or down
  if (r == Vec3{}) r = Vec3::right();
  Vec3 u = Cross(f, r);
  // The rotation whose columns are r, u, f.
  float trace = r.x + u.y + f.z;
  Quat q;
  // Each branch divides by the largest of the four quaternion components, which keeps s away from
  // zero. For the identity, trace is 3, s is 4 and w is 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.normalized();
}

CameraNoise& VirtualCamera::AddNoise(NoiseProfile profile, std::uint32_t seed) {
  noise_.emplace(std::move(profile), seed);
  return *noise_;
}

void VirtualCamera::Prioritize() {
  // A fresh stamp is enough; the rig keeps its place in the system's list.
  activationStamp_ = world().Get<CameraSystem>().NextStamp();
}

bool VirtualCamera::isLive() const {
  const CameraSystem* system = world().TryGet<CameraSystem>();
  if (!system) return false;
  for (const Handle<CameraBrain>& b : system->brains())
    if (b && b->activeVirtualCamera() == this) return true;
  return false;
}

CameraState VirtualCamera::BaseState() const {
  CameraState s;
  const Transform* t = transform();
  s.position = t->position();
  s.rotation = t->rotation();
  if (const Transform* target = follow_.get()) {
    Vec3 offset = followOffsetInTargetSpace ? target->rotation() * followOffset : followOffset;
    s.position = target->position() + offset;
  }
  if (const Transform* target = lookAt_.get()) {
    Vec3 to = target->position() - s.position;
    // A target practically at the rig's own position gives no direction, so the transform's
    // rotation stays.
    if (to.magnitude() > 1e-5f) s.rotation = LookRotation(to);
  }
  s.fieldOfView = lens.fieldOfView;
  s.orthographicSize = lens.orthographicSize;
  s.nearClipPlane = lens.nearClipPlane;
  s.farClipPlane = lens.farClipPlane;
  s.virtualCamera = Handle<VirtualCamera>(const_cast<VirtualCamera*>(this));
  return s;
}

CameraState VirtualCamera::UpdateState(float deltaTime) {
  CameraState s = BaseState();
  Transform* t = transform();
  // Written before the noise is added: BaseState reads this transform again on the next update,
  // and a shaken pose stored here would accumulate.
  if (follow_) t->SetPosition(s.position);
  if (lookAt_) t->SetRotation(s.rotation);
  if (noise_) {
    // The noise advances even at zero gain, so its time keeps running while the shake is muted.
    noise_->Advance(deltaTime);
    if (noise_->amplitudeGain != 0.0f) {
      NoiseSample n = noise_->Sample();
      // The offset is turned by the rotation before its own shake, so this line must precede the
      // next one.
      s.position += s.rotation * n.position;
      s.rotation = (s.rotation * Quat::Euler(n.rotation)).normalized();
    }
  }
  return s;
}

void VirtualCamera::OnEnable() {
  CameraSystem& system = world().Get<CameraSystem>();
  activationStamp_ = system.NextStamp();
  system.Add(this);
}

void VirtualCamera::OnDisable() {
  if (auto* system = world().TryGet<CameraSystem>()) system->Remove(this);
}

}  // namespace engine
