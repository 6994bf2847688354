#pragma once
// The device screen as the game sees it: size in pixels, the safe area (the part not under
// a notch or rounded corners) and the orientation. One per world (`world.Get<Screen>()`);
// the host sets it (the desktop window, a test's phone size). Screen coordinates have their
// origin at the lower-left corner, y up, as phones report touches to the game.
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  // In pixels, lower-left origin. The whole screen unless the host set one.
  Rect safeArea() const { return safeAreaSet_ ? safeArea_ : Rect{0, 0, size().x, size().y}; }
  ScreenOrientation orientation() const { return orientation_; }
  float dpi() const { return dpi_; }

  // A new size keeps an explicit safe area only if the host sets it again afterwards.
  void SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    safeAreaSet_ = false;
  }
  void SetSafeArea(Rect area) {
    safeArea_ = area;
    safeAreaSet_ = true;
  }
  void ResetSafeArea() { safeAreaSet_ = false; }
  void SetOrientation(ScreenOrientation o) { orientation_ = o; }
  void SetDpi(float dpi) { dpi_ = dpi; }

 private:
  int width_ = 720;
  int height_ = 1280;
  Rect safeArea_{};
  bool safeAreaSet_ = false;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  float dpi_ = 320;
};

}  // namespace engine
