/*
 * Keeps lists of the enabled cameras, rigs and brains, and steps the brains after the late updates
 * of a frame. During its step a brain calls back into PickLive to learn which rig to follow. The
 * lists hold handles, so an entry whose component is gone reads as null and is passed over until a
 * Remove on that list sweeps it out.
 */
#include "engine/world/camera_system.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {

namespace {
// Drops `item` and every handle whose component is gone.
template <class T>
void EraseFrom(std::vector<Handle<T>>& list, const T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}
}  // namespace

CameraSystem::CameraSystem(World& world) : world_(world) { world_.Subscribe(FramePhase::AfterLateUpdate, this, SystemOrder::Cameras); }

// The subscription was made with this pointer, so it has to end with the object.
CameraSystem::~CameraSystem() { world_.Unsubscribe(this); }

void CameraSystem::Add(Camera* c) { cameras_.emplace_back(c); }
void CameraSystem::Add(VirtualCamera* c) { virtualCameras_.emplace_back(c); }
void CameraSystem::Add(CameraBrain* b) { brains_.emplace_back(b); }
void CameraSystem::Remove(const Camera* c) { EraseFrom(cameras_, c); }
void CameraSystem::Remove(const VirtualCamera* c) { EraseFrom(virtualCameras_, c); }
void CameraSystem::Remove(const CameraBrain* b) { EraseFrom(brains_, b); }

VirtualCamera* CameraSystem::PickLive() const {
  VirtualCamera* best = nullptr;
  for (const Handle<VirtualCamera>& h : virtualCameras_) {
    VirtualCamera* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // With priorities 10, 20, 20 and stamps 5, 1, 3 the third rig wins: 20 beats 10 whatever the
    // stamps, then 3 beats 1.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
      best = c;
  }
  return best;
}

// A brain is checked just before its step, so one switched off by an earlier brain is skipped,
// while one enabled during the tick waits for the next.
void CameraSystem::Tick(FramePhase) {
  const Time& time = world_.time();
  std::vector<Handle<CameraBrain>> brains = brains_;  // a brain's step may enable or disable rigs
  for (const Handle<CameraBrain>& h : brains)
    if (CameraBrain* b = h.get(); b && b->isActiveAndEnabled())
      b->Step(b->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
