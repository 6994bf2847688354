/*
 * Serves sprites by path from atlases that are loaded on first use. Lookups go through GetAtlas,
 * which caches failures as well as successes, so a missing atlas is neither loaded nor reported
 * again until Clear. A name its atlas lacks ends in a placeholder cached by full path, shared by
 * later requests for it.
 */
#include "engine/ui/sprite_library.hpp"

#include "engine/core/world.hpp"

namespace engine {

SpriteLibrary::SpriteLibrary(World& world) : world_(world) {
  // Without a resources service the loader stays empty, and atlases count as missing until
  // SetLoader supplies one. The lambda holds the world by reference, so it must not outlive it.
  if (world.services().resources)
    loader_ = [&world](std::string_view path) { return world.resources().LoadJson(path); };
}

void SpriteLibrary::SetLoader(JsonLoader loader) {
  loader_ = std::move(loader);
  Clear();
}

// The three caches go together: a path left in missingAtlases_ would make AtlasExists deny an
// atlas that now loads. Sprites already handed out live on through their shared_ptr.
void SpriteLibrary::Clear() {
  atlases_.clear();
  missingAtlases_.clear();
  missingSprites_.clear();
}

std::shared_ptr<const SpriteAtlas> SpriteLibrary::GetAtlas(std::string_view path) {
  std::string key(path);
  if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
  std::optional<nlohmann::json> doc = loader_ ? loader_(path) : std::nullopt;
  std::shared_ptr<const SpriteAtlas> atlas;
  if (doc) {
    atlas = std::make_shared<SpriteAtlas>(SpriteAtlas::FromJson(key, *doc, world_.log()));
  } else {
    world_.log().EngineWarning("sprite atlas '" + key + "' not found");
    missingAtlases_.insert(key);
    atlas = std::make_shared<SpriteAtlas>(key);
  }
  atlases_.emplace(key, atlas);
  return atlas;
}

bool SpriteLibrary::AtlasExists(std::string_view path) {
  // Called for its side effect: a first load is what records a failed path in missingAtlases_.
  GetAtlas(path);
  return !missingAtlases_.contains(std::string(path));
}

SpritePtr SpriteLibrary::FindSprite(std::string_view atlasPath, std::string_view name) {
  return GetAtlas(atlasPath)->GetSprite(name);
}

SpritePtr SpriteLibrary::GetSprite(std::string_view atlasPath, std::string_view name) {
  if (SpritePtr s = FindSprite(atlasPath, name)) return s;
  std::string full = std::string(atlasPath) + "/" + std::string(name);
  auto it = missingSprites_.find(full);
  if (it != missingSprites_.end()) return it->second;
  world_.log().EngineWarning("sprite '" + full + "' not found; drawing a placeholder");
  SpritePtr placeholder = MakeMissingSprite(std::string(name), full);
  missingSprites_.emplace(full, placeholder);
  return placeholder;
}

SpritePtr SpriteLibrary::GetSprite(std::string_view spritePath) {
  // Splits at the last slash, since atlas paths may contain slashes themselves.
  size_t slash = spritePath.rfind('/');
  if (slash == std::string_view::npos) return GetSprite(std::string_view{}, spritePath);
  return GetSprite(spritePath.substr(0, slash), spritePath.substr(slash + 1));
}

}  // namespace engine
