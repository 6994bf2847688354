#pragma once
// The size of the screen the world is drawn to, in pixels: the world's one `ScreenSize`.
// The host sets it from its window (or the phone's screen); headless it stays portrait
// 720 x 1280. Cameras take their aspect and screen points from it.
namespace engine {

class ScreenSize {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  // Sizes below one pixel are raised to one.
  void Set(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  int width_ = 720;
  int height_ = 1280;
};

}  // namespace engine
