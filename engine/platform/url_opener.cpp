/*
 * Filters an address, records it, then passes it to the installed backend if there is one.
 */
#include "engine/platform/url_opener.hpp"

#include "engine/core/world.hpp"
#include "engine/net/web_request.hpp"
#include "engine/platform/platform_recorder.hpp"

namespace engine {

bool UrlOpener::Open(std::string_view url) {
  // Control characters never belong in an address and could confuse the platform's opener.
  bool clean = true;
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) clean = false;
  if (!clean || !IsWebAddress(url)) {
    world_.log().EngineWarning("OpenURL: only http and https addresses are opened; refused \"" +
                               std::string(url.substr(0, 200)) + "\"");
    return false;
  }
  const std::string address(url);
  // Recorded before the backend runs, so an open the platform fails is recorded too.
  world_.Get<PlatformRecorder>().Record("OpenURL", {address});
  if (!backend_) return true;
  if (backend_(address)) return true;
  world_.log().EngineWarning("OpenURL: the platform could not open \"" + address + "\"");
  return false;
}

}  // namespace engine
