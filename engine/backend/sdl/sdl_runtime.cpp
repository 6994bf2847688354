/*
 * Starts the requested subsystems, then SDL_ttf, then PNG support, and records the first two as
 * they succeed, so that the destructor stops just what was started, in reverse order.
 */
#include "engine/backend/sdl/sdl_runtime.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

SdlRuntime::SdlRuntime(std::uint32_t subsystems, bool withFonts, bool withImages) {
  if (subsystems != 0) {
    if (SDL_InitSubSystem(subsystems) == 0) {
      subsystems_ = subsystems;
    } else {
      ok_ = false;
      error_ = std::string("SDL could not start: ") + SDL_GetError();
      // Fonts and images are not tried after this; subsystems_ is still 0, so the destructor has
      // nothing to stop.
      return;
    }
  }
  if (withFonts) {
    if (TTF_Init() == 0) {
      fonts_ = true;
    } else {
      ok_ = false;
      error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    }
  }
  // SDL_image keeps its codecs loaded once asked; there is nothing to count or stop.
  if (withImages && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    ok_ = false;
    error_ = std::string("SDL_image has no PNG support: ") + IMG_GetError();
  }
}

SdlRuntime::~SdlRuntime() {
  if (fonts_) TTF_Quit();
  if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine
