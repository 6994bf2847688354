#pragma once
// Running the layout: every frame after LateUpdate for the whole world (LayoutSystem), or
// at once for one subtree (LayoutRebuilder::ForceRebuild) when code needs the sizes now.
// A rebuild measures bottom-up and sets top-down, the horizontal pass before the vertical
// one (heights may depend on widths, as wrapped text does).
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Component;
class RectTransform;
class World;

namespace LayoutRebuilder {
void ForceRebuild(RectTransform& root);
}

// The world's layout controllers (groups and fitters register themselves while enabled).
class LayoutSystem final : public FrameSystem {
 public:
  explicit LayoutSystem(World& world);
  ~LayoutSystem() override;
  LayoutSystem(const LayoutSystem&) = delete;
  LayoutSystem& operator=(const LayoutSystem&) = delete;

  void Add(Component* controller);
  void Remove(Component* controller);
  // Rebuilds from each topmost controller (a controller whose parent has no layout group).
  void RebuildAll();
  void Tick(FramePhase) override { RebuildAll(); }

 private:
  World& world_;
  std::vector<Handle<Component>> controllers_;
};

}  // namespace engine
