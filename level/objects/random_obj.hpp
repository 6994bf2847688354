#pragma once
// A placeholder that becomes its enemy or one of its chests when the level is built.
#include "level/objects/zr_base_object.hpp"
#include "level/objects/map_object_tails.hpp"

class RandomObj : public ZRBaseObject, public RandomObjTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
