/*
 * Stores the tips opener and the level link in the active GameHelperState and hands them back from
 * there. Level() tests both the raw link and its owner's handle, so callers use the result without
 * a null check.
 */
#include "framework/helpers/game_helper_links.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "framework/helpers/game_helper_state.hpp"

void GameHelperLinks::SetTipsOpener(TipsOpener opener) { GameHelperState::Active().tipsOpener = std::move(opener); }

const TipsOpener& GameHelperLinks::tipsOpener() { return GameHelperState::Active().tipsOpener; }

void GameHelperLinks::SetLevel(engine::Component& owner, LevelLink& link) {
  GameHelperState& state = GameHelperState::Active();
  state.levelOwner = &owner;
  state.level = &link;
}

void GameHelperLinks::ClearLevel(const LevelLink& link) {
  GameHelperState& state = GameHelperState::Active();
  // A level that was already replaced must not wipe its successor's registration.
  if (state.level != &link) return;
  state.levelOwner.reset();
  state.level = nullptr;
}

LevelLink& GameHelperLinks::Level() {
  static LevelLink absent;
  GameHelperState& state = GameHelperState::Active();
  if (!state.level || !state.levelOwner) return absent;
  return *state.level;
}
