/*
 * Captures the screen, encodes it as PNG and writes it to persistent storage, stopping at the
 * first step that fails.
 */
#include "framework/ui/screen_shot.hpp"

#include <optional>

#include "engine/core/world.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/texture_host.hpp"

bool ScreenShot::ScreenShot1() {
  // Without a renderer the capture logs that it is not available.
  TexturePtr shot = KestoUtils::DoSnapshot();
  if (!shot) return false;
  TextureHost* host = RequireTextureHost(world(), "ScreenShot");
  // A missing host becomes an empty optional, so the check below handles it together with a failed
  // or empty encoding.
  std::optional<engine::Bytes> png = host ? host->EncodePng(*shot) : std::nullopt;
  if (!png || png->empty()) {
    world().log().Error("ScreenShot: the capture could not be encoded");
    return false;
  }
  if (!world().resources().WritePersistent(kFileName, *png)) {
    world().log().Error(std::string("ScreenShot: could not write ") + kFileName);
    return false;
  }
  return true;
}
