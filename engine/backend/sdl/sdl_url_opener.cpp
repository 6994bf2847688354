/*
 * Gives the world's UrlOpener a callback that reports success when SDL_OpenURL returns 0.
 */
#include "engine/backend/sdl/sdl_url_opener.hpp"

#include <SDL.h>

#include "engine/core/world.hpp"
#include "engine/platform/url_opener.hpp"

namespace engine {

void InstallSdlUrlOpener(World& world) {
  world.Get<UrlOpener>().SetBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

}  // namespace engine
