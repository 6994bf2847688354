#pragma once
// The icon of a dropped equipment item, flown from the loot to the hero: the picture in its
// child image.
#include <string>

#include "data/records/item_type.hpp"
#include "engine/core/component.hpp"

class DropItem : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DropItem";

  // The picture at `iconPath` ("UI/Equip/arms_01"), at the image's own size.
  void InitWithIconPath(const std::string& iconPath);
  // The picture of a kind of drop at the picture's size; kinds without one load nothing.
  void InitWithType(ItemType type);
};
