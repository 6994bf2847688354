/*
 * Writes a LevelSource out as the bytes of a level file, and rebuilds a LevelSource from the
 * records of a file that was read. The header comes first, then the missions and the objects, each
 * list behind its count. What differs between objects is the tail, a variant in which monostate
 * stands for a class that has none.
 */
#include "level/authoring/level_source.hpp"

#include <type_traits>

#include "combat/enemy.hpp"
#include "framework/io/data_stream.hpp"
#include "level/objects/door.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"

// The alternative picked here decides which fields are later read from JSON and which bytes are
// written, since both visit the variant. A class without a case gets monostate.
SourceTail DefaultTail(MapObjectClass objectClass) {
  switch (objectClass) {
    case MapObjectClass::Road: return RoadTail{};
    case MapObjectClass::Door: return DoorTail{};
    case MapObjectClass::Treasure: return TreasureTail{};
    case MapObjectClass::StoryPoint: return StoryPointTail{};
    case MapObjectClass::RandomObj: return RandomObjTail{};
    case MapObjectClass::Enemy: return EnemyTail{};
    default: return std::monostate{};
  }
}

engine::Bytes CompileLevelSource(const LevelSource& source) {
  DataStream writer(true);
  writer.WriteSInt32(source.versionFixed);
  writer.WriteString16(source.levelName);
  writer.WriteSInt32(source.mapWidth);
  writer.WriteSInt32(source.mapHeight);
  writer.WriteSInt32(static_cast<std::int32_t>(source.missions.size()));
  for (const LevelMessionData& mission : source.missions) mission.serialize(writer);
  writer.WriteSInt32(static_cast<std::int32_t>(source.objects.size()));
  for (const SourceObject& object : source.objects) {
    writer.WriteSInt32(object.kind);
    writer.WriteString16(object.templateId);
    writer.WriteString16(object.name);
    writer.WriteSInt32(object.objID);
    writer.WriteSInt32(object.instanceID);
    // Nine integers in the order position, rotation, scale, each x, y, z. They are already times
    // 1000, so cell x 4 goes out as 4000.
    for (const auto* triple : {&object.fixed.position, &object.fixed.rotation, &object.fixed.scale})
      for (std::int32_t value : *triple) writer.WriteSInt32(value);
    writer.WriteSInt32(object.parent);
    // The monostate has no WriteTail, so the call must be dropped at compile time; such an object
    // ends after its parent.
    std::visit(
        [&writer](const auto& tail) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(tail)>, std::monostate>) tail.WriteTail(writer);
        },
        object.tail);
  }
  return writer.ToByteArray();
}

namespace {

// The cast narrows the object to its tail base, and the return copies that part into the variant,
// so the source does not refer back to the record's object.
SourceTail TailOf(const LevelObjectRecord& record) {
  if (const auto* road = record.As<Road>()) return static_cast<const RoadTail&>(*road);
  if (const auto* door = record.As<Door>()) return static_cast<const DoorTail&>(*door);
  if (const auto* chest = record.As<Treasure>()) return static_cast<const TreasureTail&>(*chest);
  if (const auto* story = record.As<StoryPoint>()) return static_cast<const StoryPointTail&>(*story);
  if (const auto* placeholder = record.As<RandomObj>()) return static_cast<const RandomObjTail&>(*placeholder);
  if (const auto* enemy = record.As<Enemy>()) return static_cast<const EnemyTail&>(*enemy);
  return std::monostate{};
}

}  // namespace

LevelSource SourceFromLevelFile(const LevelFile& level) {
  LevelSource source;
  source.versionFixed = level.storedVersion;
  source.levelName = level.header.levelName;
  source.mapWidth = level.header.mapWidth;
  source.mapHeight = level.header.mapHeight;
  source.missions = *level.header.missionList;
  int index = 0;
  for (const LevelObjectRecord& record : level.objects) {
    SourceObject object;
    object.where = "record " + std::to_string(index++);
    object.kind = record.itemtype;
    object.templateId = record.itemid;
    object.name = record.object->myData->name;
    object.objID = record.object->myData->objID;
    object.instanceID = record.object->myData->instanceID;
    // The integer placement is copied instead of the object's Position(), so a stored 1500 comes
    // back as exactly 1500.
    object.fixed = record.fixed;
    object.parent = record.object->parent;
    object.objectClass = record.objectClass;
    object.tail = TailOf(record);
    source.objects.push_back(std::move(object));
  }
  return source;
}
