#pragma once
// One reward or prize-pool entry: a kind and an item id. For Helmet, Armor, Arms and Skill the
// id is the row key of the kind's table; for Coin it is a DrawCoinTemplate key. Made once and
// never changed.
#include <string>
#include <utility>

#include "data/records/item_type.hpp"

struct DrawData {
  DrawData(ItemType type, std::string id) : itemType(type), itemId(std::move(id)) {}

  ItemType itemType;
  std::string itemId;

  friend bool operator==(const DrawData&, const DrawData&) = default;
};
