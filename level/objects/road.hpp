#pragma once
// A walkable road cell, possibly carrying a trigger (save point, transport, level exit...).
#include "level/objects/zr_base_object.hpp"
#include "level/objects/map_object_tails.hpp"

class Road : public ZRBaseObject, public RoadTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
