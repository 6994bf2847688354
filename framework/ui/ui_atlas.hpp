#pragma once
// Sprites of the game's three atlases, each atlas loaded once per world from "UI/" + its type
// name and each sprite asked of it once per name:
//   image->SetSprite(UIAtlas::GetSprite(AtlasType::game, "icon_gold"));
// Names the atlas lacks are remembered too and yield nothing. A missing atlas is logged once
// and remembered as missing; its sprites all yield nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/sprite.hpp"
#include "engine/ui/sprite_atlas.hpp"

enum class AtlasType { game = 0, Background = 1, PhysicsObject = 2 };

const char* AtlasTypeName(AtlasType type);

struct SpriteAtlasInfo {
  std::shared_ptr<const engine::SpriteAtlas> spriteAtlas;  // null: the atlas is missing
  std::unordered_map<std::string, engine::SpritePtr> sprites;  // every name asked so far
};

class UIAtlas {
 public:
  // The atlas at a resource path, or null when there is none. By default the world's
  // SpriteLibrary (which reads the resources).
  using AtlasLoader = std::function<std::shared_ptr<const engine::SpriteAtlas>(std::string_view path)>;

  static engine::SpritePtr GetSprite(AtlasType type, std::string_view name);

  // The active world's cache (the game's static `atlas`), for tests and tools.
  static std::map<AtlasType, SpriteAtlasInfo>& atlas();
  // Replaces the active world's loader and forgets what was cached.
  static void SetLoader(AtlasLoader loader);
};
