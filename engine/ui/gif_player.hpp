#pragma once
// Plays an animated GIF in the Image on its object: each frame becomes the image's sprite for
// its delay, on real time (a paused game still animates the picture), looping. A file that is
// missing, too large or not a GIF is logged and leaves the image as it was.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/media/gif_animation.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class GifPlayer : public Component {
 public:
  // A GIF file larger than this is not read.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

  bool autoPlay = true;  // starts as soon as a picture is loaded

  // Loads the GIF at `relative` below the persistent-data folder; false when it cannot.
  bool LoadPersistent(std::string_view relative);
  bool Load(std::span<const std::uint8_t> bytes, std::string_view what);

  void Play() { playing_ = !frames_.empty(); }
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int frameIndex() const { return index_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  const SpritePtr& frameSprite(int index) const { return frames_[static_cast<std::size_t>(index)]; }

 protected:
  void Update() override;

 private:
  void ShowFrame(int index);

  std::vector<SpritePtr> frames_;
  std::vector<float> delays_;
  int index_ = 0;
  float shownFor_ = 0;
  bool playing_ = false;
};

}  // namespace engine
