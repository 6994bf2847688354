#pragma once
// A locked door of the ground layer; it opens with its door key and then counts as road.
#include <string>

#include "level/objects/map_object_tails.hpp"
#include "level/objects/zr_base_object.hpp"

class Door : public ZRBaseObject, public DoorTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;

  // The saved id: the current level id and the door's objID, as "10001:7".
  std::string getDoorId() const;
  bool IsOpen() const;
  // Shows or hides the door's model (its child "door"); a shown open door idles open and
  // counts as road. Fights hide the models of the shown doors and show them again after.
  void SetDoorModelActive(bool isActive);
};
