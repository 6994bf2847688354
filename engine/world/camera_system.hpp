#pragma once
// The world's cameras, virtual cameras and camera brains, and the frame step that runs the
// brains after the LateUpdates (so rigs follow targets where the frame's movement left them).
#include <cstdint>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"

namespace engine {

class World;
class Camera;
class CameraBrain;
class VirtualCamera;

class CameraSystem final : public FrameSystem {
 public:
  explicit CameraSystem(World& world);
  ~CameraSystem() override;
  CameraSystem(const CameraSystem&) = delete;
  CameraSystem& operator=(const CameraSystem&) = delete;

  // Enabled ones on active objects, in the order they were enabled.
  const std::vector<Handle<Camera>>& cameras() const { return cameras_; }
  const std::vector<Handle<VirtualCamera>>& virtualCameras() const { return virtualCameras_; }
  const std::vector<Handle<CameraBrain>>& brains() const { return brains_; }

  // The rig that should be live: highest priority, then the latest enabled (or prioritised).
  VirtualCamera* PickLive() const;
  std::uint64_t NextStamp() { return ++stamp_; }

  void Add(Camera* c);
  void Add(VirtualCamera* c);
  void Add(CameraBrain* b);
  void Remove(const Camera* c);
  void Remove(const VirtualCamera* c);
  void Remove(const CameraBrain* b);

  void Tick(FramePhase phase) override;

 private:
  World& world_;
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<VirtualCamera>> virtualCameras_;
  std::vector<Handle<CameraBrain>> brains_;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
