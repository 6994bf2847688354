#include "framework/ui/screen_shot.hpp"

#include <optional>

#include "engine/core/world.hpp"
#include "framework/platform/frame_capture.hpp"

bool ScreenShot::ScreenShot1() {
  const FrameCapture& capture = world().Get<FrameCapture>();
  if (!capture.available()) {
    world().log().Warning("ScreenShot: no frame capture on this host");
    return false;
  }
  std::optional<FrameCapture::Png> png = capture.capturePng();
  if (!png || png->empty()) {
    world().log().Error("ScreenShot: the frame capture failed");
    return false;
  }
  if (!world().resources().WritePersistent(kFileName, *png)) {
    world().log().Error(std::string("ScreenShot: could not write ") + kFileName);
    return false;
  }
  return true;
}
