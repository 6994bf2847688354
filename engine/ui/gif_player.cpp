/*
 * Turns GIF bytes into one shared sprite per frame and steps the Image on the same object through
 * them. LoadPersistent checks the file and hands its bytes to Load, which replaces the animation
 * only once decoding has succeeded, so a failed load leaves the earlier frames and playback as
 * they were. frames_ and delays_ are filled together and share one index.
 */
#include "engine/ui/gif_player.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"

namespace engine {

bool GifPlayer::LoadPersistent(std::string_view relative) {
  std::optional<std::filesystem::path> file = world().resources().PersistentPath(relative);
  std::error_code error;
  const auto size = file ? std::filesystem::file_size(*file, error) : 0;
  if (!file || error) {
    world().log().EngineWarning("GifPlayer: no file \"" + std::string(relative) + "\"");
    return false;
  }
  // The size comes from the file system, so an oversized file is refused before its bytes are
  // brought into memory.
  if (size > kMaxFileBytes) {
    world().log().EngineWarning("GifPlayer: \"" + std::string(relative) + "\" is larger than " +
                                std::to_string(kMaxFileBytes) + " bytes; not played");
    return false;
  }
  std::optional<Bytes> bytes = world().resources().ReadPersistentBytes(relative);
  if (!bytes) {
    world().log().EngineWarning("GifPlayer: cannot read \"" + std::string(relative) + "\"");
    return false;
  }
  return Load(*bytes, relative);
}

bool GifPlayer::Load(std::span<const std::uint8_t> bytes, std::string_view what) {
  Result<GifAnimation> decoded = DecodeGif(bytes);
  if (!decoded) {
    world().log().EngineWarning("GifPlayer: \"" + std::string(what) + "\": " + decoded.error());
    return false;
  }
  frames_.clear();
  delays_.clear();
  for (const GifFrame& frame : decoded->frames) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(what);
    sprite->size = {static_cast<float>(decoded->width), static_cast<float>(decoded->height)};
    sprite->pixels = frame.rgba;
    sprite->pixelsWidth = decoded->width;
    sprite->pixelsHeight = decoded->height;
    frames_.push_back(std::move(sprite));
    delays_.push_back(frame.delaySeconds);
  }
  ShowFrame(0);
  playing_ = autoPlay;
  return true;
}

void GifPlayer::ShowFrame(int index) {
  index_ = index;
  shownFor_ = 0;
  // The Image is looked up on each call; without one the index still advances.
  if (Image* image = GetComponent<Image>()) image->SetSprite(frames_[static_cast<std::size_t>(index)]);
}

void GifPlayer::Update() {
  if (!playing_ || frames_.size() < 2) return;
  shownFor_ += world().time().unscaledDeltaTime;
  // Catches up over several short frames in one long step, keeping the remainder.
  int index = index_;
  // Worked on in a local because ShowFrame zeroes shownFor_; the remainder is stored after it.
  // With three frames of 0.1 s, 0.25 s on frame 0 moves to frame 2 and keeps 0.05 s.
  float shown = shownFor_;
  while (shown >= delays_[static_cast<std::size_t>(index)]) {
    shown -= delays_[static_cast<std::size_t>(index)];
    index = (index + 1) % static_cast<int>(frames_.size());
  }
  if (index != index_) ShowFrame(index);
  shownFor_ = shown;
}

}  // namespace engine
