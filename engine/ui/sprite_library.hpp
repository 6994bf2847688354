#pragma once
// The world's sprites: atlases loaded by resource path through an injected loader, cached
// with the sprites asked from them. A sprite path is the atlas path and the sprite name
// joined by a slash ("UI/game/gold": atlas "UI/game", sprite "gold"). A sprite that cannot
// be found comes back as a visible placeholder, with one engine warning per path.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/ui/sprite_atlas.hpp"

namespace engine {

class World;

class SpriteLibrary {
 public:
  using JsonLoader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

  explicit SpriteLibrary(World& world);

  // Where atlases come from (by default the world's resources). Clears the caches.
  void SetLoader(JsonLoader loader);
  void Clear();

  // The atlas at `path`, loaded once; an empty atlas (and one warning) when it is missing.
  std::shared_ptr<const SpriteAtlas> GetAtlas(std::string_view path);
  bool AtlasExists(std::string_view path);

  // The sprite, or the missing-sprite placeholder: never null.
  SpritePtr GetSprite(std::string_view atlasPath, std::string_view name);
  SpritePtr GetSprite(std::string_view spritePath);
  // The sprite, or nothing (and no warning) when it is not there.
  SpritePtr FindSprite(std::string_view atlasPath, std::string_view name);

 private:
  World& world_;
  JsonLoader loader_;
  std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>> atlases_;
  std::unordered_set<std::string> missingAtlases_;
  std::unordered_map<std::string, SpritePtr> missingSprites_;
};

}  // namespace engine
