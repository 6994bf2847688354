/*
 * Makes SDL textures from image files and from pixel buffers built at run time, and hands out
 * references to the cached entries. Both lookups search their map first and build on a miss, and a
 * failed build is stored too, as an entry without a texture, so it is neither retried nor logged
 * again while it stays. File entries last until the destructor; buffer entries are swept out once
 * their buffer has expired. The renderer must outlive the cache, which destroys its textures
 * through it.
 */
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

// The error_code overload keeps is_regular_file from throwing, so a path that cannot be queried
// counts as absent and the search moves on to the next root.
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
  for (auto& [key, e] : pixelEntries_)
    if (e.entry.texture) SDL_DestroyTexture(e.entry.texture);
}

const TextureCache::Entry& TextureCache::Get(const std::shared_ptr<const std::vector<std::uint8_t>>& pixels,
                                             int width, int height) {
  static const Entry kNone;
  // Four bytes per pixel are required, so a 2 by 2 image needs exactly 16; the casts come before
  // the product to keep it out of int arithmetic.
  if (!pixels || width <= 0 || height <= 0 ||
      pixels->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return kNone;
  // Textures of pixels nobody holds any more go first, so an animation's frames do not pile up.
  std::erase_if(pixelEntries_, [](auto& item) {
    if (!item.second.pixels.expired()) return false;
    if (item.second.entry.texture) SDL_DestroyTexture(item.second.entry.texture);
    return true;
  });
  // The key is the buffer's address, which a new buffer may reuse, so the sweep above has to come
  // before this lookup.
  if (auto it = pixelEntries_.find(pixels.get()); it != pixelEntries_.end()) return it->second.entry;
  Entry e;
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (e.texture) {
    SDL_UpdateTexture(e.texture, nullptr, pixels->data(), width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.width = width;
    e.height = height;
  } else {
    log_.EngineWarning(std::string("a run-time texture could not be made: ") + SDL_GetError());
  }
  return pixelEntries_.emplace(pixels.get(), PixelEntry{pixels, e}).first->second.entry;
}

const TextureCache::Entry& TextureCache::Get(std::string_view path, const Resources* resources) {
  std::string key(path);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  Entry e;
  std::optional<std::filesystem::path> file = Locate(path, resources);
  if (!file) {
    log_.EngineWarning("texture " + key + " not found; drawing the sprite's placeholder");
  } else if (SDL_Surface* surface = IMG_Load(file->c_str())) {
    // The size is filled in even if this fails, so callers must test the texture and not the
    // width.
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
