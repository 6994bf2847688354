// The tips pop-up: one at a time; a tip asked for while one shows is dropped, not queued.
#include <string>

#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

void GameHelper::ShowTips(const std::string& tipStr) {
  GameHelperState& s = state();
  if (s.isInTipUI) return;
  const TipsOpener opener = s.tipsOpener;
  if (!opener) {
    if (engine::World* world = engine::World::Active())
      world->log().Warning("ShowTips: no tips pop-up in this game yet; \"" + tipStr + "\" is not shown");
    return;
  }
  s.isInTipUI = true;
  // The pop-up lives in this world, so the state it clears is still there when it closes.
  GameHelperState* owner = &s;
  if (!opener(tipStr, [owner] { owner->isInTipUI = false; })) s.isInTipUI = false;
}
