#pragma once
// A story point: the hero reads its story text once.
#include "level/objects/zr_base_object.hpp"
#include "level/objects/map_object_tails.hpp"

class StoryPoint : public ZRBaseObject, public StoryPointTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
