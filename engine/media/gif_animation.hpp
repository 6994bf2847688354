#pragma once
// Animated GIF files decoded through giflib into whole frames: every frame is the full
// logical screen as it stands once that frame is drawn (earlier frames and their disposal
// taken into account), as RGBA rows from the top, with the time it stays on screen.
// Bounded: the screen's sides, the frame count and the total pixels of all frames have
// limits, checked before anything that large is allocated; a file past them, truncated or
// malformed is a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"

namespace engine {

struct GifLimits {
  int maxSide = 2048;
  int maxFrames = 1000;
  std::size_t maxTotalPixels = std::size_t{48} << 20;  // all frames together
};

struct GifFrame {
  std::shared_ptr<const Bytes> rgba;  // width * height * 4, top row first
  float delaySeconds = 0.1f;
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  std::vector<GifFrame> frames;  // at least one
};

// A delay below 20 ms (0 included) plays as 100 ms, as browsers do.
inline constexpr float kGifDefaultDelay = 0.1f;

Result<GifAnimation> DecodeGif(std::span<const std::uint8_t> bytes, const GifLimits& limits = {});

}  // namespace engine
