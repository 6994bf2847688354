/*
 * Takes a base field of view from the screen on waking and scales each level or idle fit from that
 * base, not from the current view. Awake must come first, as it supplies both the base and the
 * camera.
 */
#include "level/camera/camera_fov.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/world/camera_tweens.hpp"

namespace {

// The one-per-process flag lives in the world, so worlds made one after another start fresh.
struct CameraFovState {
  bool isFirstIn = true;
};

constexpr float kFramedWidth = 768;
constexpr float kFramedHeight = 1024;

}  // namespace

float FitFieldOfView(int width, int height) {
  if (width <= 0 || height <= 0) return CameraFOV::kBaseFieldOfView;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  float ratio = 1;
  // A 1080 x 2400 screen gives 768 / 1080 * 2400, rounded to 1707, so the ratio is 1707 / 1024 and
  // the view about 66.7 degrees.
  if (h / w > kFramedHeight / kFramedWidth) {
    // The framed height at the screen's shape, in whole pixels (halves to even).
    const float n = std::nearbyint(kFramedWidth / w * h);
    ratio = n / kFramedHeight;
  }
  return CameraFOV::kBaseFieldOfView * ratio;
}

bool& CameraFOV::isFirstIn() {
  // Holds the flag while no world is active, so the returned reference is valid either way.
  static bool withoutWorld = true;
  engine::World* world = engine::World::Active();
  return world ? world->Get<CameraFovState>().isFirstIn : withoutWorld;
}

void CameraFOV::Awake() {
  camera = GetComponent<engine::VirtualCamera>();
  const engine::Screen& screen = world().Get<engine::Screen>();
  saveFov = FitFieldOfView(screen.width(), screen.height());
  if (engine::VirtualCamera* rig = camera.get()) rig->lens.fieldOfView = saveFov;
}

void CameraFOV::SetFovWithLevelWidth(int width, int height) {
  // With a base of 40, a level of 26 x 30 needs about 49.5 by width and 40 by height; the larger
  // wins.
  const float byWidth = saveFov * static_cast<float>(std::max(width, 13)) / 21.0f;
  const float byHeight = saveFov * static_cast<float>(std::max(height, 13)) / 30.0f;
  SetTarget(std::max(byWidth, byHeight));
}

void CameraFOV::SetFovIdleWidth(int width) { SetTarget(saveFov * static_cast<float>(std::max(width, 7)) / 12.0f); }

// Scales the current view, so calls add up: 40 becomes 48, then 57.6.
void CameraFOV::FovScale() {
  if (engine::VirtualCamera* rig = camera.get())
    engine::TweenFieldOfView(rig, rig->lens.fieldOfView * 1.2f, kTweenSeconds);
}

void CameraFOV::SetTarget(float fieldOfView) {
  engine::VirtualCamera* rig = camera.get();
  if (!rig) return;
  if (isFirstIn()) {
    isFirstIn() = false;
    rig->lens.fieldOfView = fieldOfView;
    return;
  }
  engine::TweenFieldOfView(rig, fieldOfView, kTweenSeconds);
}
