#pragma once
// A locked door of the ground layer; it opens with its door key and then counts as road.
#include "level/objects/zr_base_object.hpp"
#include "level/objects/map_object_tails.hpp"

class Door : public ZRBaseObject, public DoorTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
