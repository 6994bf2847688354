#pragma once
// The save-record facade's in-memory copy, one per world (the game's statics of RecordUtil).
// Values before the first LoadData of the world are the ones below; the records themselves
// come into being at the first load and are reused by every later one.
#include <memory>

#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/top_bar_refresh.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

struct RecordState {
  std::unique_ptr<PlayerData> playerData;
  std::unique_ptr<LevelData> levelData;
  int mapId = 1;
  int coin = 0;
  int diamond = 0;
  int energy = 0;
  int hasFirstCharge = 0;
  int extraEnergy = 0;      // permanent rise of the energy cap
  float extraDiscount = 1;  // price factor, 1 = none
  float extraExpRatio = 1;  // experience factor, 1 = none
  int normalBgColorIndex = 1;
  int fightBgColorIndex = 2;

  // The registered top bar, valid while its component lives.
  engine::Handle<engine::Component> topBarOwner;
  TopBarRefresh* topBar = nullptr;
};
