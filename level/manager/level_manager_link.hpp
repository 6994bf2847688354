#pragma once
// What the game helpers reach of the level while it stands: the hero's heal and level-up, the
// level-up forecast and the key bar.
#include "framework/helpers/game_helper_links.hpp"

class LevelManager;

class LevelManagerLink final : public LevelLink {
 public:
  explicit LevelManagerLink(LevelManager& manager) : manager_(manager) {}

  void OnPlayerLevelUp() override;
  void OnPlayerEquipChanged() override;
  void HealPlayer(int hp) override;
  void SetHasLevelUpEvent() override;
  void RefreshKeys() override;

 private:
  LevelManager& manager_;
};
