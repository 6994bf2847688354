#pragma once
// The SDL libraries a backend object needs, started for as long as it lives. SDL counts its
// subsystems, so several holders (a renderer, a host, a mixer) can overlap in one process and
// tests can start and stop them again and again.
#include <cstdint>
#include <string>

namespace engine {

class SdlRuntime {
 public:
  // Flags as SDL_InitSubSystem takes them (SDL_INIT_VIDEO, SDL_INIT_AUDIO, ...); 0 starts no
  // subsystem (surfaces and the software renderer need none). `withFonts` also starts
  // SDL_ttf, `withImages` SDL_image's PNG support.
  SdlRuntime(std::uint32_t subsystems, bool withFonts, bool withImages);
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

  // False when a part failed; error() says which and why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  std::uint32_t subsystems_ = 0;  // the ones this holder started
  bool fonts_ = false;
  bool ok_ = true;
  std::string error_;
};

}  // namespace engine
