#pragma once
// Base component of everything placed on the grid: the map objects, and the hero and the
// enemies through Role. It carries the object's record from the level file.
//
// Virtual operations, in this order (Role adds OnBeHit after them):
//   Serialize    writes the whole object record: kind, template id, data record, parent, tail
//   Deserialize  reads the record body (data record, parent, tail); the loader has already
//                read the kind and the template id
//   OnShow       the object pops in: scale 0 to 1.2 to 1 (tween id "show" + instance id)
//   OnHide       the object pops out: scale 1 to 1.2 to 0, then switches off ("hide" + id)
//   SetFaceDir   stores the facing and turns the object to its yaw
//   FaceToObj    turns to face another object (the opposite of that object's facing)
// A subclass with a record tail calls the base Serialize/Deserialize first, then its tail.
//
// A ZRBaseObject may also exist detached from any game object, holding a record only (the
// level reader parses files that way); the operations that touch the scene then do nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "level/face_dir.hpp"
#include "level/objects/zr_base_object_data.hpp"
#include "data/records/grid_pos.hpp"

class DataStream;

class ZRBaseObject : public engine::Component {
 public:
  // Shared, not copied, when a placeholder hands its record to the object it becomes.
  std::shared_ptr<ZRBaseObjectData> myData = std::make_shared<ZRBaseObjectData>();
  int itemtype = 0;    // a MapItemType code
  std::string itemid;  // the template id the object was made from
  FaceDir curFaceDir = FaceDir::Up;
  int parent = 0;  // instanceID of the parent record in the file
  bool isShowing = false;
  bool isHiding = false;
  GridPos groupKey;                  // key among the shown objects
  std::vector<GridPos> areaPosList;  // cells held in a grid layer

  virtual void Serialize(DataStream& writer) const;
  virtual void Deserialize(DataStream& reader);
  virtual void OnShow();
  virtual void OnHide();
  // A value outside the four directions changes only the stored facing.
  virtual void SetFaceDir(FaceDir dir);
  virtual void FaceToObj(const ZRBaseObject& obj);

  // The first animator of the object or below it (inactive ones included) plays `state`.
  void PlayAnimatorState(const char* state);

  // Kills both pop tweens where they stand.
  void StopAllAction();
  // A pop-in or pop-out is running.
  bool IsPopping() const;

  // The record onto the scene object: name, world position, world rotation, local scale.
  void init();
  // The scene object's world placement and local scale back into the record.
  void SaveData();
  // Stands on `cell` (world x and z from the cell, the height kept) and records it.
  void MoveToCell(GridPos cell);

 private:
  // Scale to 1.2, then on to endScale, each half over halfSeconds, as tween id + instance
  // id; the opposite pop of the object is killed first.
  engine::SequenceRef Pop(const char* id, const char* opposite, float endScale, float halfSeconds);
};
