// A GIF file from a web host: any bytes decode or fail cleanly, and a decoded animation has
// whole frames of the size it claims.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/media/gif_animation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Small limits keep each run quick; the checks are the same as with the defaults.
  const engine::GifLimits limits{.maxSide = 512, .maxFrames = 64, .maxTotalPixels = std::size_t{4} << 20};
  engine::Result<engine::GifAnimation> gif = engine::DecodeGif(std::span<const std::uint8_t>(data, size), limits);
  if (!gif) return 0;
  const std::size_t bytes = static_cast<std::size_t>(gif->width) * static_cast<std::size_t>(gif->height) * 4;
  if (gif->frames.empty()) std::abort();
  for (const engine::GifFrame& frame : gif->frames)
    if (!frame.rgba || frame.rgba->size() != bytes || !(frame.delaySeconds > 0)) std::abort();
  return 0;
}
