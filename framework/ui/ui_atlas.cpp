/*
 * Serves sprites through a two-level cache held by the active world: atlas by type, then sprite by
 * name. GetSprite fills both levels on demand and stores failures as null entries, which stay
 * until SetLoader clears the cache. With no active world, lookups give null and SetLoader does
 * nothing.
 */
#include "framework/ui/ui_atlas.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "engine/ui/sprite_library.hpp"

namespace {

struct UIAtlasState {
  std::map<AtlasType, SpriteAtlasInfo> atlas;
  UIAtlas::AtlasLoader loader;
};

UIAtlasState* State() {
  engine::World* world = engine::World::Active();
  return world ? &world->Get<UIAtlasState>() : nullptr;
}

// A loader that has been set replaces the library entirely: a null from it is final, with no
// second try in the resources.
std::shared_ptr<const engine::SpriteAtlas> LoadAtlas(engine::World& world, UIAtlasState& state, const std::string& path) {
  if (state.loader) return state.loader(path);
  engine::SpriteLibrary& library = world.Get<engine::SpriteLibrary>();
  return library.AtlasExists(path) ? library.GetAtlas(path) : nullptr;
}

}  // namespace

const char* AtlasTypeName(AtlasType type) {
  switch (type) {
    case AtlasType::game: return "game";
    case AtlasType::Background: return "Background";
    case AtlasType::PhysicsObject: return "PhysicsObject";
  }
  // Reached only by a value outside the enumeration, which then shares the game atlas's path.
  return "game";
}

engine::SpritePtr UIAtlas::GetSprite(AtlasType type, std::string_view name) {
  engine::World* world = engine::World::Active();
  UIAtlasState* state = State();
  if (!world || !state) return nullptr;
  auto entry = state->atlas.find(type);
  if (entry == state->atlas.end()) {
    const std::string path = std::string("UI/") + AtlasTypeName(type);
    SpriteAtlasInfo info;
    info.spriteAtlas = LoadAtlas(*world, *state, path);
    if (!info.spriteAtlas) world->log().Error("UIAtlas: no sprite atlas at \"" + path + "\"");
    entry = state->atlas.emplace(type, std::move(info)).first;
  }
  SpriteAtlasInfo& info = entry->second;
  auto sprite = info.sprites.find(std::string(name));
  if (sprite == info.sprites.end()) {
    engine::SpritePtr found = info.spriteAtlas ? info.spriteAtlas->GetSprite(name) : nullptr;
    sprite = info.sprites.emplace(std::string(name), std::move(found)).first;
  }
  return sprite->second;
}

std::map<AtlasType, SpriteAtlasInfo>& UIAtlas::atlas() {
  UIAtlasState* state = State();
  if (state) return state->atlas;
  static std::map<AtlasType, SpriteAtlasInfo> none;  // no world: always handed out empty
  // Callers get a mutable reference, so whatever an earlier caller added is dropped here.
  none.clear();
  return none;
}

void UIAtlas::SetLoader(AtlasLoader loader) {
  UIAtlasState* state = State();
  if (!state) return;
  state->loader = std::move(loader);
  // Without this, GetSprite would go on answering from the old loader's atlases. References to
  // entries taken through atlas() become invalid here.
  state->atlas.clear();
}
