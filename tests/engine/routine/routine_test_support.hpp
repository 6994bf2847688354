#pragma once
// Shared by the routine tests: a journal, a component that writes its hooks into it, and a
// marker whose destruction shows that a coroutine frame was freed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine::routine_test {

using Journal = std::vector<std::string>;

class Owner : public Component {
 public:
  Journal* journal = nullptr;
  std::function<void()> onUpdate;
  std::function<void()> onFixedUpdate;
  std::function<void()> onLateUpdate;

 protected:
  void FixedUpdate() override {
    Note("FixedUpdate");
    if (onFixedUpdate) onFixedUpdate();
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    Note("LateUpdate");
    if (onLateUpdate) onLateUpdate();
  }

 private:
  void Note(const char* hook) {
    if (journal) journal->push_back(hook);
  }
};

// Lives in a coroutine frame; counts its own destruction.
struct FrameMarker {
  explicit FrameMarker(int* freed) : freed_(freed) {}
  FrameMarker(const FrameMarker&) = delete;
  FrameMarker& operator=(const FrameMarker&) = delete;
  ~FrameMarker() { ++*freed_; }
  int* freed_;
};

inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace engine::routine_test
