#pragma once
// Sprite textures by path, loaded once through SDL_image (PNG) and kept for the renderer's
// life. A texture path is looked for below the content root ("art/ui/gold.png"), then below
// the resources root; a file that is missing or does not decode is logged once and stays
// empty, and the sprite's placeholder is drawn instead.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace engine {

class Log;
class Resources;

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  TextureCache(SDL_Renderer* renderer, Log& log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture at `path`, or an empty entry.
  const Entry& Get(std::string_view path, const Resources* resources);
  // The texture of pixels made at run time (RGBA rows from the top), kept while they live.
  const Entry& Get(const std::shared_ptr<const std::vector<std::uint8_t>>& pixels, int width, int height);
  size_t size() const { return entries_.size() + pixelEntries_.size(); }

 private:
  SDL_Renderer* renderer_;
  Log& log_;
  std::unordered_map<std::string, Entry> entries_;
  struct PixelEntry {
    std::weak_ptr<const std::vector<std::uint8_t>> pixels;
    Entry entry;
  };
  std::unordered_map<const void*, PixelEntry> pixelEntries_;
};

}  // namespace engine
