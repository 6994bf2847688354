#pragma once
// How the game asks the host for a picture of the screen. A host with a renderer installs a
// function that captures the frame shown last and encodes it as PNG bytes:
//   world.Get<FrameCapture>().capturePng = [&renderer] { return renderer.CapturePng(); };
// A headless world has none, and captures are not available.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct FrameCapture {
  using Png = std::vector<std::uint8_t>;
  // Empty result: the capture failed.
  std::function<std::optional<Png>()> capturePng;

  bool available() const { return static_cast<bool>(capturePng); }
};
