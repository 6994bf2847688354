#include "level/objects/map_object_tails.hpp"

#include "framework/io/data_stream.hpp"

void RoadTail::WriteTail(DataStream& writer) const {
  writer.WriteString16(triggerName);
  writer.WriteString16(triggerParam);
}

void RoadTail::ReadTail(DataStream& reader) {
  triggerName = reader.ReadString16();
  triggerParam = reader.ReadString16();
}

void DoorTail::WriteTail(DataStream& writer) const { writer.WriteString16(needKeyId); }

void DoorTail::ReadTail(DataStream& reader) { needKeyId = reader.ReadString16(); }

void TreasureTail::WriteTail(DataStream& writer) const {
  writer.WriteString16(dropId);
  writer.WriteUInt16(isNeedKey);
}

void TreasureTail::ReadTail(DataStream& reader) {
  dropId = reader.ReadString16();
  isNeedKey = reader.ReadUInt16();
}

void StoryPointTail::WriteTail(DataStream& writer) const { writer.WriteString16(storyId); }

void StoryPointTail::ReadTail(DataStream& reader) { storyId = reader.ReadString16(); }

void RandomObjTail::WriteTail(DataStream& writer) const {
  writer.WriteString16(treasureItemId);
  writer.WriteString16(dropId);
  writer.WriteUInt16(isNeedKey);
  writer.WriteString16(enemyItemId);
  writer.WriteSInt32(minLevel);
  writer.WriteSInt32(maxLevel);
  writer.WriteSInt32(fixLevel);
  writer.WriteSInt16(dropDoorKeyId);
}

void RandomObjTail::ReadTail(DataStream& reader) {
  treasureItemId = reader.ReadString16();
  dropId = reader.ReadString16();
  isNeedKey = reader.ReadUInt16();
  enemyItemId = reader.ReadString16();
  minLevel = reader.ReadSInt32();
  maxLevel = reader.ReadSInt32();
  fixLevel = reader.ReadSInt32();
  dropDoorKeyId = reader.ReadSInt16();
}

void EnemyTail::WriteTail(DataStream& writer) const {
  writer.WriteSInt32(minLevel);
  writer.WriteSInt32(maxLevel);
  writer.WriteSInt32(fixLevel);
  writer.WriteSInt16(dropDoorKeyId);
  writer.WriteSInt32(rebornTime);
}

void EnemyTail::ReadTail(DataStream& reader) {
  minLevel = reader.ReadSInt32();
  maxLevel = reader.ReadSInt32();
  fixLevel = reader.ReadSInt32();
  dropDoorKeyId = reader.ReadSInt16();
  rebornTime = reader.ReadSInt32();
}
