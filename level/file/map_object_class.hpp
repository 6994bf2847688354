#pragma once
// The map-object component class a template carries. It decides the record tail of the
// template's objects in a level file, and which object kinds the template may be placed as.
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "level/map_item_type.hpp"
#include "level/objects/map_object_tails.hpp"

class ZRBaseObject;

enum class MapObjectClass {
  Plain,  // a template without a map-object component: a plain ZRBaseObject, no tail
  Ground,
  Water,
  GroundLayer,
  GameLayer,
  Player,
  Road,
  Door,
  Treasure,
  StoryPoint,
  RandomObj,
  Enemy,
};

// The class names as the manifest spells them ("ZRBaseObject" for Plain).
std::string_view MapObjectClassName(MapObjectClass objectClass);
std::optional<MapObjectClass> MapObjectClassFromName(std::string_view name);

// Whether objects of the class may be placed as the kind: a ground kind takes ground tiles,
// water, roads and plain objects; every other kind takes its own class only (DoorLayer none).
bool ClassFitsKind(MapObjectClass objectClass, MapItemType kind);

// A detached component of the class, to hold a record read from a file. The hero's class
// adds nothing to the record, so it reads as a plain ZRBaseObject.
std::unique_ptr<ZRBaseObject> CreateRecordObject(MapObjectClass objectClass);

// One detached component of each class, made once and kept: what a record of the class would
// hold, for asking what type it is without making one.
const ZRBaseObject& RecordClassSample(MapObjectClass objectClass);

// The fields the class adds to the record, in file order (none for a class without a tail).
std::span<const TailField> TailLayoutOf(MapObjectClass objectClass);
