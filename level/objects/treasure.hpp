#pragma once
// A chest: its drop row, and whether opening it takes a treasure key.
#include "level/objects/zr_base_object.hpp"
#include "level/objects/map_object_tails.hpp"

class Treasure : public ZRBaseObject, public TreasureTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
