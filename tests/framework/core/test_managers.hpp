#pragma once
// Small managers and log helpers shared by the core services tests.
#include <string_view>

#include "engine/platform/log.hpp"
#include "framework/core/singleton.hpp"

class ProbeManager final : public Singleton<ProbeManager> {
 public:
  static constexpr const char* kTypeName = "ProbeManager";
  int updates = 0;
  int* destroyCounter = nullptr;  // outlives the component

 protected:
  void OnManagerUpdate() override { ++updates; }
  void OnManagerDestroy() override {
    if (destroyCounter) ++*destroyCounter;
  }
};

// Reaches its own Instance from its creation step.
class SelfReachingManager final : public Singleton<SelfReachingManager> {
 public:
  static constexpr const char* kTypeName = "SelfReachingManager";
  SelfReachingManager* seenInAwake = nullptr;

 protected:
  void Awake() override { seenInAwake = Instance(); }
};

inline int CountLines(const engine::LogCapture& capture, engine::LogLevel level, std::string_view text) {
  int n = 0;
  for (const auto& line : capture.lines())
    if (line.level == level && line.text == text) ++n;
  return n;
}
