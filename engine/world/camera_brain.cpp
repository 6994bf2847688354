/*
 * Each Step asks CameraSystem for the live rig, updates it, mixes in the earlier pose while a
 * blend runs, and writes the result to the transform and to the Camera on the same object. state_
 * holds the last result; a change of rig copies it into blendFrom_ before it is overwritten, so a
 * blend interrupted halfway carries on from the mixed pose.
 */
#include "engine/world/camera_brain.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_system.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {

namespace {

// Frame times summed in float land a hair short of the blend's length; that hair is the end.
constexpr float kBlendSlack = 1e-5f;

CameraState Mix(const CameraState& a, const CameraState& b, float t) {
  // Starting from b hands over the fields that are not mixed, such as orthographic and
  // virtualCamera, at once.
  CameraState out = b;
  out.position = Lerp(a.position, b.position, t);
  out.rotation = Slerp(a.rotation, b.rotation, t);
  out.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, t);
  out.orthographicSize = Lerp(a.orthographicSize, b.orthographicSize, t);
  out.nearClipPlane = Lerp(a.nearClipPlane, b.nearClipPlane, t);
  out.farClipPlane = Lerp(a.farClipPlane, b.farClipPlane, t);
  return out;
}

float Ease(BlendStyle style, float t) {
  t = Clamp01(t);
  // Smoothstep has zero slope at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
  return style == BlendStyle::EaseInOut ? t * t * (3.0f - 2.0f * t) : t;
}

}  // namespace

VirtualCamera* CameraBrain::activeVirtualCamera() const { return active_.get(); }

CameraState CameraBrain::OwnState() const {
  if (const Camera* camera = GetComponent<Camera>()) return camera->state();
  CameraState s;
  s.position = transform()->position();
  s.rotation = transform()->rotation();
  return s;
}

void CameraBrain::Step(float deltaTime) {
  VirtualCamera* live = world().Get<CameraSystem>().PickLive();
  if (live != active_.get()) {
    // hadLive_ is not cleared when the rigs go away, so a rig that appears after such a gap blends
    // from the placed pose OwnState left in state_.
    bool blend = hadLive_ && live && defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0.0f;
    blending_ = blend;
    if (blend) {
      blendFrom_ = state_;
      blendElapsed_ = 0;
      blendTime_ = defaultBlend.time;
      blendStyle_ = defaultBlend.style;
    }
    active_ = live;
  }
  if (!live) {
    blending_ = false;
    state_ = OwnState();
    return;
  }
  hadLive_ = true;
  CameraState target = live->UpdateState(deltaTime);
  if (blending_) {
    blendElapsed_ += deltaTime;
    if (blendElapsed_ >= blendTime_ - kBlendSlack) {
      blending_ = false;
    } else {
      // The target is the rig's state of this frame, so the blend homes in on a moving rig. With a
      // 2 second blend, 0.5 seconds in gives 0.25 before easing.
      target = Mix(blendFrom_, target, Ease(blendStyle_, blendElapsed_ / blendTime_));
      target.blending = true;
    }
  }
  Apply(target);
}

void CameraBrain::Apply(const CameraState& s) {
  Transform* t = transform();
  t->SetPosition(s.position);
  t->SetRotation(s.rotation);
  state_ = s;
  if (Camera* camera = GetComponent<Camera>()) {
    camera->fieldOfView = s.fieldOfView;
    camera->orthographicSize = s.orthographicSize;
    camera->nearClipPlane = s.nearClipPlane;
    camera->farClipPlane = s.farClipPlane;
    // The brain does not drive the projection type; the camera's own setting is read back so that
    // state_ tells what is really in use.
    state_.orthographic = camera->orthographic;
  }
}

void CameraBrain::OnEnable() {
  world().Get<CameraSystem>().Add(this);
  // Gives state() the placed pose until the first Step.
  state_ = OwnState();
}

void CameraBrain::OnDisable() {
  if (auto* system = world().TryGet<CameraSystem>()) system->Remove(this);
}

}  // namespace engine
