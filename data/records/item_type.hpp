#pragma once
// The kinds of things the player gains: drops, gifts, prizes and shop goods.

enum class ItemType : int {
  Exp = 0,
  Coin = 1,
  Diamond = 2,
  Helmet = 3,
  Armor = 4,
  Arms = 5,
  Skill = 6,
  Energy = 7,
  TreasureKey = 8,
  DoorKey = 9,
  Hp_S = 10,
  Hp_L = 11,
};
