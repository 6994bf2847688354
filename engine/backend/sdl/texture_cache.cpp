#include "engine/backend/sdl/texture_cache.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include <SDL_image.h>

#include "engine/platform/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/resources.hpp"

namespace engine {

namespace {

std::optional<std::filesystem::path> Locate(std::string_view path, const Resources* resources) {
  if (!resources) return std::nullopt;
  std::error_code error;
  if (auto p = SafeJoin(resources->paths().content, path); p && std::filesystem::is_regular_file(*p, error)) return p;
  if (auto p = SafeJoin(resources->paths().resources(), path); p && std::filesystem::is_regular_file(*p, error))
    return p;
  return std::nullopt;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

TextureCache::~TextureCache() {
  for (auto& [path, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

const TextureCache::Entry& TextureCache::Get(std::string_view path, const Resources* resources) {
  std::string key(path);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  Entry e;
  std::optional<std::filesystem::path> file = Locate(path, resources);
  if (!file) {
    log_.EngineWarning("texture " + key + " not found; drawing the sprite's placeholder");
  } else if (SDL_Surface* surface = IMG_Load(file->c_str())) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    } else {
      log_.EngineWarning("texture " + key + " could not be made: " + SDL_GetError());
    }
  } else {
    log_.EngineWarning("texture " + key + " does not decode: " + IMG_GetError());
  }
  return entries_.emplace(std::move(key), e).first->second;
}

}  // namespace engine
