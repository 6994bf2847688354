#include "framework/helpers/game_helper_state.hpp"

#include "engine/core/world.hpp"

GameHelperState& GameHelperState::Active() {
  if (engine::World* world = engine::World::Active()) return world->Get<GameHelperState>();
  static GameHelperState withoutWorld;
  return withoutWorld;
}
